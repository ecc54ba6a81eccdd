/*
 * Passes each registration, removal and delivery to the event module of the current client root,
 * looked up afresh on every call.
 */
#include "client/core/ClientEvent.h"

#include "client/core/Client.h"
#include "client/core/EventModule.h"

namespace twofold {
namespace {

// Null without a root and also before its Init has made the module; a listener added then is
// dropped, not queued.
EventModule* Bus() {
    return Client::Ins() ? Client::Ins()->Event : nullptr;
}

}  // namespace

void ClientEvent::AddListener(const Object* owner, std::shared_ptr<const ListenerKey> key, Listener listener) const {
    if (EventModule* bus = Bus()) bus->Register(*this, owner, std::move(key), std::move(listener));
}

void ClientEvent::RemoveListener(const Object* owner, const ListenerKey& key) const {
    if (EventModule* bus = Bus()) bus->Remove(*this, owner, key);
}

void ClientEvent::RemoveAll() const {
    if (EventModule* bus = Bus()) bus->RemoveAll(*this);
}

void ClientEvent::Deliver(const EventArgs& args) const {
    if (EventModule* bus = Bus()) bus->Trigger(*this, args);
}

}  // namespace twofold
