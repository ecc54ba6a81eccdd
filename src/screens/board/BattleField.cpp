#include "screens/board/BattleField.h"

#include "engine/scene/Binder.h"
#include "foundation/ui/ModMenu.h"
#include "screens/board/GameBoard.h"

namespace twofold {
namespace {

// Only when it moved: placing a node again would move every bar and number under it anew, each frame.
void Cover(Node& node, const Rect& world) {
    constexpr float kPixel = 0.5f;
    const Rect now = node.WorldRect();
    if (glm::all(glm::lessThan(glm::abs(now.min - world.min), Vec2(kPixel))) &&
        glm::all(glm::lessThan(glm::abs(now.max - world.max), Vec2(kPixel))))
        return;
    node.SetPlacement({});
    node.SetSize(world.Size());
    node.SetPosition(world.Center());
}

// The bars and numbers hang from a root that spans the screen, inside a clip that the field sizes.
Node* HudRoot() {
    const ModMenu* menu = ModMenu::Ins();
    Node* root = menu ? menu->goHUDRoot.Get() : nullptr;
    return root && root->Parent() && root->Parent()->Parent() ? root : nullptr;
}

}  // namespace

TWOFOLD_COMPONENT(BattleField);

void BattleField::Bind(Binder& bind) {
    bind.Field("withPage", withPage_);
    bind.Field("withoutPage", withoutPage_);
}

std::optional<Rect> BattleField::Open() const {
    const GameBoard* board = GameBoard::Ins();
    if (!IsLive() || !board) return std::nullopt;
    return (board->CurPageType == PageType::None ? withoutPage_ : withPage_)->WorldRect();
}

void BattleField::OnLateUpdate() {
    Node* root = HudRoot();
    const auto field = Open();
    if (!root || !field) return;
    Node& clip = *root->Parent();
    Cover(clip, *field);
    // The root keeps the screen's rectangle, so that what hangs from it stays where it was put.
    Cover(*root, clip.Parent()->WorldRect());
}

void BattleField::OnDisable() {
    Node* root = HudRoot();
    if (!root) return;
    root->Parent()->SetPlacement(Placement::Fill());
    root->SetPlacement(Placement::Fill());
}

}  // namespace twofold
