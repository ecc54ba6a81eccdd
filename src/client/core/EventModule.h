#pragma once

#include <unordered_map>

#include "client/core/BaseModule.h"
#include "client/core/ClientEvent.h"
#include "engine/core/Signal.h"

namespace twofold {

// The event bus: the listeners of every ClientEvent. It ends with its client root, and they with it.
class EventModule : public BaseModule {
public:
    void Register(const ClientEvent& evt, const Object* owner, ClientEvent::Listener listener);
    void Remove(const ClientEvent& evt, const Object* owner);
    void RemoveAll(const ClientEvent& evt);
    void RemoveAll();
    // Calls the listeners in order. One that throws is logged and ends this delivery; the caller goes on.
    void Trigger(const ClientEvent& evt, const EventArgs& args);

private:
    std::unordered_map<int, Signal<const ClientEvent&, const EventArgs&>> evtMap_;
};

}  // namespace twofold
