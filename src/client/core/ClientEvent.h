#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "client/core/EventArgs.h"

namespace twofold {

class Object;

// One kind of happening, declared as a static member of the class that announces it. The event itself is only a number:
// its listeners live in the client's EventModule, so none survives a restart, and without a client nothing happens.
class ClientEvent {
public:
    using Listener = std::function<void(const ClientEvent&, const EventArgs&)>;

    ClientEvent() : ID(++EvtID) {}
    ClientEvent(const ClientEvent&) = delete;
    ClientEvent& operator=(const ClientEvent&) = delete;

    // Listens until Remove(owner) or the owner's end. `listener` is a callable or a method of the owner, and takes
    // nothing, (const EventArgs&) or (const ClientEvent&, const EventArgs&).
    template <class Owner, class Function>
    void Register(Owner* owner, Function listener) const {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            AddListener(owner, Adapt(std::bind_front(listener, owner)));
        } else {
            AddListener(owner, Adapt(std::move(listener)));
        }
    }

    // Ends the owner's latest registration.
    void Remove(const Object* owner) const;
    void RemoveAll() const;

    template <class... Args>
    void Trigger(Args&&... args) const {
        Deliver(EventArgs(std::vector<std::any>{std::any(std::forward<Args>(args))...}));
    }

    const int ID;

private:
    template <class Function>
    static Listener Adapt(Function function) {
        return [function = std::move(function)](const ClientEvent& event, const EventArgs& args) mutable {
            if constexpr (std::is_invocable_v<Function&, const ClientEvent&, const EventArgs&>) {
                function(event, args);
            } else if constexpr (std::is_invocable_v<Function&, const EventArgs&>) {
                function(args);
            } else {
                function();
            }
        };
    }

    void AddListener(const Object* owner, Listener listener) const;
    void Deliver(const EventArgs& args) const;

    static inline constinit int EvtID = 0;
};

}  // namespace twofold
