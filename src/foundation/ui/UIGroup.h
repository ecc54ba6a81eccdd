#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

namespace twofold {

class Canvas;
class UIStack;

// One spawned template of a group. A template that did not load leaves an item without instance.
struct UIItem {
    TemplatePtr Template;
    Ref<Node> Instance;
    Ref<Canvas> InstanceCanvas;
    // The components on the instance's root that are an IUIStackBehaviour.
    std::vector<Ref<Component>> UiStackBehaviours;
};

// What one call opened together, such as a dialog and its dim background. Its page owns it; a handle
// to it is empty once it has closed.
class UIGroup : public Object {
public:
    std::vector<UIItem> Items;
    Ref<Node> Holder;
    Ref<UIStack> Stack;

private:
    friend class UIStack;
    // Paused by a group laid over it, and not resumed yet.
    bool overlaid_ = false;
};

}  // namespace twofold
