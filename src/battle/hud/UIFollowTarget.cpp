/*
 * Turns map positions into canvas positions and keeps a HUD node at the one its target has.
 * OnLateUpdate goes through SetToUIPos to ToUIPos, which maps the world point to the screen first
 * and then the screen point onto the canvas.
 */
#include "battle/hud/UIFollowTarget.h"

#include "battle/fighters/Character.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/ModMenu.h"

namespace twofold {

TWOFOLD_COMPONENT(UIFollowTarget);

void UIFollowTarget::Bind(Binder& bind) {
    bind.Field("OffSet", OffSet);
}

std::optional<Vec2> UIFollowTarget::ToUIPos(Vec2 worldPoint) {
    // Looked up once, since every bar asks in every frame; it empties when the interface goes.
    static Ref<Canvas> canvas;
    if (!canvas && ModMenu::Ins()) canvas = Canvas::RootOf(ModMenu::Ins()->goHUDRoot);
    const Camera* camera = Camera::Main();
    if (!camera || !canvas) return std::nullopt;
    return canvas->ScreenToWorld(camera->WorldToScreen(worldPoint));
}

void UIFollowTarget::SetToUIPos(const Node& target, Node& hud, Vec2 upOffset) {
    // Without a camera or a canvas the node stays where it was last put.
    if (const auto point = ToUIPos(target.Position() + Character::kCentre + upOffset)) hud.SetPosition(*point);
}

void UIFollowTarget::AttachToHUD(Node& hud) {
    hud.SetParent(ModMenu::Ins()->goHUDRoot);
}

void UIFollowTarget::OnLateUpdate() {
    if (Target) SetToUIPos(*Target, *GetNode(), kAbove + OffSet);
}

}  // namespace twofold
