/*
 * Passes a dot's changes up to its parents, each of which counts its lit children and may change
 * in turn.
 */
#include "client/tasks/NotifyMark.h"

#include <algorithm>

namespace twofold {

void NotifyMark::ChangeNotify(bool isNotify) {
    // A repeated state must stop here, or the parents would count the same child twice.
    if (isNotify_ == isNotify) return;
    isNotify_ = isNotify;
    for (NotifyMark* parent : parentMarks_) parent->CountChild(isNotify);
    onChange_.Emit(isNotify);
}

void NotifyMark::SetParentNotify(NotifyMark& parent) {
    if (std::ranges::find(parentMarks_, &parent) != parentMarks_.end()) return;
    parentMarks_.push_back(&parent);
    // A child that is already lit has no change left to report, so it is counted on joining.
    if (isNotify_) parent.CountChild(true);
}

void NotifyMark::AddOnChange(Object* owner, const std::function<void(bool)>& listener) {
    onChange_.Connect(owner, listener);
    listener(isNotify_);
}

void NotifyMark::RemoveOnChange(const Object* owner) {
    onChange_.Disconnect(owner);
}

void NotifyMark::CountChild(bool isOn) {
    subNotifyCount_ += isOn ? 1 : -1;
    ChangeNotify(subNotifyCount_ > 0);
}

}  // namespace twofold
