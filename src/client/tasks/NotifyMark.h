#pragma once

#include <functional>
#include <vector>

#include "engine/core/Signal.h"

namespace twofold {

// One node of the red-dot tree: a parent is on while at least one of its children is. A parent outlives its children.
class NotifyMark {
public:
    NotifyMark() = default;
    NotifyMark(const NotifyMark&) = delete;
    NotifyMark& operator=(const NotifyMark&) = delete;

    bool IsNotify() const { return isNotify_; }
    explicit operator bool() const { return isNotify_; }
    int SubNotifyCount() const { return subNotifyCount_; }

    void ChangeNotify(bool isNotify);
    void SetParentNotify(NotifyMark& parent);

    // The listener hears the present state at once and then every change, until it is removed or its owner ends.
    void AddOnChange(Object* owner, const std::function<void(bool)>& listener);
    void RemoveOnChange(const Object* owner);

private:
    void CountChild(bool isOn);

    bool isNotify_ = false;
    std::vector<NotifyMark*> parentMarks_;
    Signal<bool> onChange_;
    int subNotifyCount_ = 0;
};

}  // namespace twofold
