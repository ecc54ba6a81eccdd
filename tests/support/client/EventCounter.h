#pragma once

#include "client/core/ClientEvent.h"
#include "engine/core/Object.h"

namespace twofold {

// Listens to one event for as long as it lives.
struct EventCounter : Object {
    explicit EventCounter(const ClientEvent& event) {
        event.Register(this, [this](const EventArgs& args) {
            ++count;
            lastArgs = args;
        });
    }

    int count = 0;
    EventArgs lastArgs;
};

}  // namespace twofold
