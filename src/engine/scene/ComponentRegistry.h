#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

namespace twofold {

// The component types that templates can name.
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static bool Add(std::string_view name, Factory factory);
    // Null for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);
};

}  // namespace twofold

// Lets templates name a component type. Written once, in the type's source file.
#define TWOFOLD_COMPONENT(Type)                                                                   \
    [[maybe_unused]] static const bool k##Type##IsRegistered = ::twofold::ComponentRegistry::Add( \
        #Type, []() -> std::unique_ptr<::twofold::Component> { return std::make_unique<Type>(); })
