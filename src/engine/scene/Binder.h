#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <variant>

#include "engine/assets/ReadValue.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace twofold {

// Connects a component to its element in a template. The component says in `Bind` what it has; whatever else the
// element holds is an error with file and line. All nodes and components of the instance exist by then, but others
// may not be bound yet.
class Binder {
public:
    // Reads the attribute into `field`, which keeps its value when the attribute is absent: a plain value (see
    // ReadValue.h), an asset, or a `std::vector` of values, assets or references. True when it was there.
    template <class T>
    bool Field(std::string_view name, T& field) {
        return Optional(name, field);
    }
    // A reference to a node, or to a component on it, is required: "Content/Buy", "..", "." or "#Name".
    template <class T>
    bool Field(std::string_view name, Ref<T>& field) {
        Required(name, field);
        return true;
    }
    template <class T>
    bool Optional(std::string_view name, T& field) {
        const Attribute* attribute = Take(name);
        if (attribute) Read(*attribute, field);
        return attribute != nullptr;
    }
    template <class T>
    void Required(std::string_view name, T& field) {
        if (!Optional(name, field)) element_.Required(name);
    }

    // One of several values by name.
    template <class T>
    bool Enum(std::string_view name, T& field,
              std::type_identity_t<std::span<const std::pair<std::string_view, T>>> choices) {
        const Attribute* attribute = Take(name);
        if (!attribute) return false;
        for (const auto& [word, value] : choices) {
            if (word != attribute->value) continue;
            field = value;
            return true;
        }
        attribute->where.Fail("unknown " + attribute->name + " " + attribute->value);
    }
    template <class T>
    bool Enum(std::string_view name, T& field,
              std::type_identity_t<std::initializer_list<std::pair<std::string_view, T>>> choices) {
        return Enum(name, field, std::span(choices.begin(), choices.size()));
    }

    // Calls `bindOne` for each child element with that tag.
    void Each(std::string_view tag, const std::function<void(Binder&)>& bindOne);

    // Offers a method to the events of the template. Its parameter, if it has one, is the event's value or the one
    // written in brackets.
    template <class C, class... Param>
    void Action(std::string_view name, void (C::*method)(Param...)) {
        C* self = static_cast<C*>(&component_);
        AddAction(name, [self, method]([[maybe_unused]] const Attribute* written) -> Handler {
            if constexpr (sizeof...(Param) == 0) {
                return [self, method](const EventValue&) { (self->*method)(); };
            } else {
                return WithParameter<std::decay_t<Param>...>(written, std::bind_front(method, self));
            }
        });
    }

    // Connects `signal` to the actions that the attribute names: "Dialog.BtnAds", "BtnAds" or "Board.Show(2)",
    // several separated by ";". An action is looked for on this node, then on those above it, then anywhere.
    template <class... Value>
    void Event(std::string_view name, Signal<Value...>& signal) {
        AddEvent(name, [&signal](Component* owner, Handler handler) {
            signal.Connect(owner, [handler](Value... value) { handler(EventValue{value...}); });
        });
    }

    // Reports a fault at the element's file and line.
    [[noreturn]] void Fail(const std::string& problem) const { element_.where.Fail(problem); }

    static void BindAll(std::span<const std::pair<Component*, const Element*>> components);

private:
    using EventValue = std::variant<std::monostate, bool, int, float, std::string>;
    using Handler = std::function<void(const EventValue&)>;
    using HandlerFactory = std::function<Handler(const Attribute* written)>;
    using Connector = std::function<void(Component* owner, Handler)>;
    struct Wiring;

    Binder(Component& component, const Element& element, Wiring& wiring)
        : component_(component), element_(element), wiring_(wiring) {}

    template <class T>
    void Read(const Attribute& attribute, T& field) {
        ReadValue(attribute, field);
    }
    template <class T>
    void Read(const Attribute& attribute, std::vector<T>& field) {
        field.clear();
        for (const Attribute& item : ItemsOf(attribute)) Read(item, field.emplace_back());
    }
    void Read(const Attribute& attribute, Ref<Node>& field) { field = Resolve(attribute); }
    template <class T>
    void Read(const Attribute& attribute, Ref<T>& field) {
        field = Resolve(attribute)->GetComponent<T>();
        if (!field) attribute.where.Fail(attribute.value + " lacks the component that " + attribute.name + " needs");
    }

    template <class T>
    static Handler WithParameter(const Attribute* written, std::function<void(T)> call) {
        if (written) {
            T value{};
            ReadValue(*written, value);
            return [call, value](const EventValue&) { call(value); };
        }
        using Sent = std::conditional_t<std::is_enum_v<T>, int, T>;
        return [call](const EventValue& value) { call(static_cast<T>(std::get<Sent>(value))); };
    }

    const Attribute* Take(std::string_view name);
    Node* Resolve(const Attribute& reference) const;
    void AddAction(std::string_view name, HandlerFactory factory);
    void AddEvent(std::string_view name, Connector connect);
    void RejectLeftovers() const;

    Component& component_;
    const Element& element_;
    Wiring& wiring_;
    std::vector<const void*> taken_;
};

}  // namespace twofold
