#pragma once

#include <string>
#include <vector>

#include "foundation/ui/UIStack.h"

namespace twofold {

// A page stack that takes its templates by resource name, in the interface language where there is a choice.
class UIMod : public UIStack {
public:
    static TemplatePtr GetTemplate(const std::string& name);

    // A pooled instance under the stack's node, outside every page.
    Node* Spawn(const std::string& name);
    Ref<UIGroup> Cover(const std::vector<std::string>& names, UIArgs args = {});
    Ref<UIGroup> Overlay(const std::vector<std::string>& names, UIArgs args = {});
};

}  // namespace twofold
