#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "client/core/EventArgs.h"
#include "client/core/Multicast.h"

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

    // Listens until Remove of the same owner and listener, or the owner's end. `listener` is a method of the owner or
    // a callable, and takes nothing, (const EventArgs&) or (const ClientEvent&, const EventArgs&). Registering it
    // twice makes it run twice.
    template <class Owner, class Function>
    void Register(Owner* owner, Function listener) const {
        auto key = ListenerKey::Of(listener);
        if constexpr (std::is_member_function_pointer_v<Function>) {
            AddListener(owner, std::move(key), Adapt(std::bind_front(listener, owner)));
        } else {
            AddListener(owner, std::move(key), Adapt(std::move(listener)));
        }
    }

    // Ends the last registration of that listener by that owner, which must be a method or a function to be told
    // apart from others. A delivery under way still calls it.
    template <class Function>
    void Remove(const Object* owner, const Function& listener) const {
        static_assert(std::equality_comparable<Function>, "Only a method or a function can be removed by itself");
        RemoveListener(owner, *ListenerKey::Of(listener));
    }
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

    void AddListener(const Object* owner, std::shared_ptr<const ListenerKey> key, Listener listener) const;
    void RemoveListener(const Object* owner, const ListenerKey& key) const;
    void Deliver(const EventArgs& args) const;

    static inline constinit int EvtID = 0;
};

}  // namespace twofold
