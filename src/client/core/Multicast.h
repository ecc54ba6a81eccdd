#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace twofold {

// What makes two registrations the same listener: the method or function they call, compared by value. A callable
// that cannot be compared, such as a lambda that captures, has none and can only end with its owner or a clear.
class ListenerKey {
public:
    virtual ~ListenerKey() = default;
    virtual bool Same(const ListenerKey& other) const = 0;

    template <class Function>
    static std::shared_ptr<const ListenerKey> Of(const Function& function);
};

template <class Function>
class ListenerKeyOf final : public ListenerKey {
public:
    explicit ListenerKeyOf(const Function& function) : function_(function) {}
    bool Same(const ListenerKey& other) const override {
        const auto* key = dynamic_cast<const ListenerKeyOf*>(&other);
        return key && key->function_ == function_;
    }

private:
    Function function_;
};

template <class Function>
std::shared_ptr<const ListenerKey> ListenerKey::Of(const Function& function) {
    if constexpr (std::equality_comparable<Function>) {
        return std::make_shared<const ListenerKeyOf<Function>>(function);
    } else {
        return nullptr;
    }
}

// The listeners of one event, called in the order they were added. A call runs every listener that was
// there when it began, even one removed meanwhile, which the next call no longer runs; one added meanwhile waits for
// the next call. A listener whose owner has ended is never called, not even by a call under way.
template <class... Args>
class Multicast {
public:
    using Callback = std::function<void(Args...)>;

    void Add(const Object* owner, std::shared_ptr<const ListenerKey> key, Callback callback) {
        auto listeners = Living();
        listeners->push_back(std::make_shared<const Listener>(owner->GetId(), std::move(key), std::move(callback)));
        listeners_ = std::move(listeners);
    }

    // Removes the last registration of that listener by that owner, if there is one.
    void Remove(const Object* owner, const ListenerKey& key) {
        if (!listeners_) return;
        const auto last = std::find_if(listeners_->rbegin(), listeners_->rend(), [&](const auto& listener) {
            return listener->owner == owner->GetId() && listener->key && listener->key->Same(key);
        });
        if (last == listeners_->rend()) return;
        // A new list, so that a call under way keeps the one it began with.
        const auto index = std::distance(listeners_->begin(), std::next(last).base());
        auto listeners = std::make_shared<List>(*listeners_);
        listeners->erase(listeners->begin() + index);
        listeners_ = std::move(listeners);
    }

    void Invoke(Args... args) const {
        const auto listeners = listeners_;
        if (!listeners) return;
        for (const auto& listener : *listeners) {
            if (listener->owner.IsAlive()) listener->callback(args...);
        }
    }

private:
    struct Listener {
        Listener(Object::Id owner, std::shared_ptr<const ListenerKey> key, Callback callback)
            : owner(owner), key(std::move(key)), callback(std::move(callback)) {}
        Object::Id owner;
        std::shared_ptr<const ListenerKey> key;
        Callback callback;
    };
    using List = std::vector<std::shared_ptr<const Listener>>;

    // A copy without the listeners whose owners have ended.
    std::shared_ptr<List> Living() const {
        auto listeners = std::make_shared<List>();
        if (listeners_) {
            std::ranges::copy_if(*listeners_, std::back_inserter(*listeners),
                                 [](const auto& listener) { return listener->owner.IsAlive(); });
        }
        return listeners;
    }

    std::shared_ptr<const List> listeners_;
};

}  // namespace twofold
