#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/TouchArea.h"
#include "foundation/ui/ModMenu.h"

namespace twofold {

// Closes the newest dialog or screen when its node is clicked.
class MenuBackBtn : public Component, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (ModMenu::Ins()) ModMenu::Ins()->Back(true);
    }

private:
    void OnCreate() override { TouchArea::Cover(*GetNode()); }
};

TWOFOLD_COMPONENT(MenuBackBtn);

}  // namespace twofold
