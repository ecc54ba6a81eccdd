/*
 * Turns resource names into templates and passes them on to the pool and the page stack.
 */
#include "foundation/ui/UIMod.h"

#include "engine/core/Log.h"
#include "foundation/resources/LResources.h"

namespace twofold {
namespace {

std::vector<TemplatePtr> GetTemplates(const std::vector<std::string>& names) {
    std::vector<TemplatePtr> templates;
    // A missing template stays in the list as null, and the stack then keeps an item without an
    // instance for it.
    for (const std::string& name : names) templates.push_back(UIMod::GetTemplate(name));
    return templates;
}

}  // namespace

TemplatePtr UIMod::GetTemplate(const std::string& name) {
    TemplatePtr found = LResources::Load<Template>(name);
    if (!found) Log::Missing(name);
    return found;
}

Node* UIMod::Spawn(const std::string& name) {
    return UIPool::Spawn(GetTemplate(name));
}

Ref<UIGroup> UIMod::Cover(const std::vector<std::string>& names, UIArgs args) {
    // The templates load here, at the call, even if the stack has to put the opening off.
    return CoverWith(GetTemplates(names), std::move(args));
}

Ref<UIGroup> UIMod::Overlay(const std::vector<std::string>& names, UIArgs args) {
    return OverlayWith(GetTemplates(names), std::move(args));
}

}  // namespace twofold
