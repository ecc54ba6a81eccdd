/*
 * Maps type names to factory functions, filled by `TWOFOLD_COMPONENT` during static initialisation
 * and read by `Create`.
 */
#include "engine/scene/ComponentRegistry.h"

#include <unordered_map>

namespace twofold {
namespace {

std::unordered_map<std::string_view, ComponentRegistry::Factory>& Factories() {
    // Built on first use, so registrations work in whatever order the source files' statics are
    // initialised.
    static std::unordered_map<std::string_view, ComponentRegistry::Factory> factories;
    return factories;
}

}  // namespace

bool ComponentRegistry::Add(std::string_view name, Factory factory) {
    // The key is a view, so its characters must outlive the table. A duplicate name keeps the
    // first factory and gives false.
    return Factories().emplace(name, factory).second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

}  // namespace twofold
