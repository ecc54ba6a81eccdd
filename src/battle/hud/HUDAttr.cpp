/*
 * Moves the label under the ModTip node and onto its target before Begin, which takes that place
 * as the origin of the drift.
 */
#include "battle/hud/HUDAttr.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ModTip.h"

namespace twofold {

TWOFOLD_COMPONENT(HUDAttr);

void HUDAttr::Init(const Node& target, std::string str, Color color) {
    GetNode()->SetParent(ModTip::Ins()->GetNode());
    GetNode()->SetPosition(target.Position());
    text->SetColor(color);
    Begin(std::move(str));
}

}  // namespace twofold
