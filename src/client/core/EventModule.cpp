#include "client/core/EventModule.h"

#include "engine/core/Log.h"

namespace twofold {

void EventModule::Register(const ClientEvent& evt, const Object* owner, std::shared_ptr<const ListenerKey> key,
                           ClientEvent::Listener listener) {
    evtMap_[evt.ID].Add(owner, std::move(key), std::move(listener));
}

void EventModule::Remove(const ClientEvent& evt, const Object* owner, const ListenerKey& key) {
    if (const auto entry = evtMap_.find(evt.ID); entry != evtMap_.end()) entry->second.Remove(owner, key);
}

void EventModule::RemoveAll(const ClientEvent& evt) {
    evtMap_.erase(evt.ID);
}

void EventModule::RemoveAll() {
    evtMap_.clear();
}

void EventModule::Trigger(const ClientEvent& evt, const EventArgs& args) {
    // A copy, so that a listener that clears the event or registers another one leaves this delivery as it began.
    const auto entry = evtMap_.find(evt.ID);
    if (entry == evtMap_.end()) return;
    const auto listeners = entry->second;
    Guarded([&] { listeners.Invoke(evt, args); });
}

}  // namespace twofold
