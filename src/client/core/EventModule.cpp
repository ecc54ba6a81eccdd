#include "client/core/EventModule.h"

#include "engine/core/Log.h"

namespace twofold {

void EventModule::Register(const ClientEvent& evt, const Object* owner, ClientEvent::Listener listener) {
    evtMap_[evt.ID].Connect(owner, std::move(listener));
}

void EventModule::Remove(const ClientEvent& evt, const Object* owner) {
    if (const auto entry = evtMap_.find(evt.ID); entry != evtMap_.end()) entry->second.DisconnectLatest(owner);
}

void EventModule::RemoveAll(const ClientEvent& evt) {
    if (auto entry = evtMap_.extract(evt.ID)) entry.mapped().DisconnectAll();
}

void EventModule::RemoveAll() {
    for (auto& [id, listeners] : evtMap_) listeners.DisconnectAll();
    evtMap_.clear();
}

void EventModule::Trigger(const ClientEvent& evt, const EventArgs& args) {
    if (const auto entry = evtMap_.find(evt.ID); entry != evtMap_.end())
        Guarded([&] { entry->second.Emit(evt, args); });
}

}  // namespace twofold
