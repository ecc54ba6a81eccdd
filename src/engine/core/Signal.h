#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace twofold {

// An event with listeners, called in the order they were connected. A listener ends with its owner. One that is
// removed during `Emit` is no longer called, and one added during it is called from the next `Emit` on.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    void Connect(const Object* owner, Callback callback) {
        auto listeners = std::make_shared<Listeners>();
        if (listeners_) {
            for (const auto& listener : *listeners_) {
                if (listener->owner.IsAlive()) listeners->push_back(listener);
            }
        }
        listeners->push_back(std::make_shared<Listener>(Listener{owner->GetId(), std::move(callback)}));
        listeners_ = std::move(listeners);
    }

    template <class Owner, class Base, class... Params>
    void Connect(Owner* owner, void (Base::*method)(Params...)) {
        Connect(owner, [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (sizeof...(Params) == 0) {
                (owner->*method)();
            } else {
                (owner->*method)(args...);
            }
        });
    }

    // Removes every listener of that owner.
    void Disconnect(const Object* owner) {
        if (!listeners_) return;
        for (const auto& listener : *listeners_) {
            if (listener->owner == owner->GetId()) listener->owner = {};
        }
    }

    // Removes only the one that the owner connected last.
    void DisconnectLatest(const Object* owner) {
        if (!listeners_) return;
        const auto latest = std::find_if(listeners_->rbegin(), listeners_->rend(),
                                         [&](const auto& listener) { return listener->owner == owner->GetId(); });
        if (latest != listeners_->rend()) (*latest)->owner = {};
    }

    void DisconnectAll() {
        if (!listeners_) return;
        for (const auto& listener : *listeners_) listener->owner = {};
        listeners_.reset();
    }

    bool HasListeners() const {
        return listeners_ &&
               std::ranges::any_of(*listeners_, [](const auto& listener) { return listener->owner.IsAlive(); });
    }

    void Emit(Args... args) const {
        // Connecting replaces the list, so this one stays as it is even if the signal itself is destroyed.
        const auto listeners = listeners_;
        if (!listeners) return;
        for (const auto& listener : *listeners) {
            if (listener->owner.IsAlive()) listener->callback(args...);
        }
    }

private:
    struct Listener {
        Object::Id owner;
        Callback callback;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    std::shared_ptr<const Listeners> listeners_;
};

}  // namespace twofold
