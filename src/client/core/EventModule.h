#pragma once

#include <memory>
#include <unordered_map>

#include "client/core/BaseModule.h"
#include "client/core/ClientEvent.h"
#include "client/core/Multicast.h"

namespace twofold {

// The event bus: the listeners of every ClientEvent. It ends with its client root, and they with it.
class EventModule : public BaseModule {
public:
    void Register(const ClientEvent& evt, const Object* owner, std::shared_ptr<const ListenerKey> key,
                  ClientEvent::Listener listener);
    // Removes the last registration of that listener by that owner.
    void Remove(const ClientEvent& evt, const Object* owner, const ListenerKey& key);
    void RemoveAll(const ClientEvent& evt);
    void RemoveAll();
    // Calls every listener registered when it begins, in order. One that throws is logged and ends this delivery;
    // the caller goes on.
    void Trigger(const ClientEvent& evt, const EventArgs& args);

private:
    std::unordered_map<int, Multicast<const ClientEvent&, const EventArgs&>> evtMap_;
};

}  // namespace twofold
