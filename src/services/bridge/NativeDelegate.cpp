/*
 * Carries the host's answers and events to the game's callbacks. Answers go through the inbox and
 * run in Deliver, while events do so only when they come from another thread. Callbacks are found
 * by number and used once; listeners are found by event name and stay for further events.
 */
#include "services/bridge/NativeDelegate.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace twofold {

int NativeDelegate::WrapCallback(HostAnswer cb) {
    if (!cb) return kNoCallback;
    // Ids start at 1, so none can equal kNoCallback.
    cbList_[++cbID_] = std::move(cb);
    return cbID_;
}

void NativeDelegate::RegisterEvent(const std::string& evt, const Object* owner, HostAnswer cb) {
    evtList_[evt].Connect(owner, std::move(cb));
}

void NativeDelegate::RemoveEvent(const std::string& evt, const Object* owner) {
    if (const auto listeners = evtList_.find(evt); listeners != evtList_.end()) listeners->second.Disconnect(owner);
}

void NativeDelegate::OnCallback(int id, const std::string& content) {
    Post([this, id, content] { Answer(id, content); });
}

void NativeDelegate::OnEvent(const std::string& evt, const std::string& content) {
    if (IsMainThread()) {
        Announce(evt, content);
    } else {
        Post([this, evt, content] { Announce(evt, content); });
    }
}

void NativeDelegate::Deliver() {
    std::vector<Delivery> due;
    {
        const std::lock_guard lock(inboxLock_);
        // Cutting at the first entry of this frame keeps the order of arrival: at frame 7, an
        // inbox of 6, -1, 7 runs two and keeps the third.
        const auto later = std::ranges::find(inbox_, Clock::Frame(), &Delivery::frame);
        due.assign(std::make_move_iterator(inbox_.begin()), std::make_move_iterator(later));
        inbox_.erase(inbox_.begin(), later);
    }
    // The lock is released by now, so a callback may post again without a deadlock.
    for (const Delivery& delivery : due) Guarded(delivery.run);
}

void NativeDelegate::Post(std::function<void()> run) {
    // Only the main thread may read the clock; what comes from another is due at the next delivery.
    const int64_t frame = IsMainThread() ? Clock::Frame() : -1;
    const std::lock_guard lock(inboxLock_);
    inbox_.push_back({frame, std::move(run)});
}

void NativeDelegate::Answer(int id, const std::string& content) {
    // extract takes the callback out before it runs, so a second answer with the same id finds
    // nothing.
    if (const auto pending = cbList_.extract(id)) pending.mapped()(JObject::OptParse(content));
}

void NativeDelegate::Announce(const std::string& evt, const std::string& content) {
    if (const auto listeners = evtList_.find(evt); listeners != evtList_.end()) {
        listeners->second.Emit(JObject::OptParse(content));
    }
}

}  // namespace twofold
