/*
 * Shows a marker while its index is one above the player's guide number, checked at every update;
 * a tap stores the index and so brings up the next one. With the number at 2, marker 3 appears and
 * clicks itself after 3 seconds.
 */
#include "tutorials/overlay/GuideItem.h"

#include "client/core/Client.h"
#include "client/core/Utility.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"

namespace twofold {
namespace {

// The last marker needs no tap: it goes away by itself.
constexpr int kLastIndex = 3;
constexpr float kLastMarkerSeconds = 3;

}  // namespace

void GuideItem::Bind(Binder& bind) {
    bind.Required("GuideIndex", GuideIndex);
    bind.Field("goItem", goItem);
    bind.Action("BtnClick", &GuideItem::BtnClick);
}

void GuideItem::OnUpdate() {
    const bool isNext = Client::IsInited() && GuideIndex == Client::Ins()->Player->Guide() + 1;
    goItem->SetActive(isNext);
    if (!isNext || GuideIndex != kLastIndex || flag || !Utility::Ins()) return;
    flag = true;
    Utility::Ins()->Delay(
        [self = Ref(this)] {
            if (self) self->BtnClick();
        },
        kLastMarkerSeconds);
}

void GuideItem::BtnClick() {
    PlayerModule& player = *Client::Ins()->Player;
    // Lets the scheduled click pass without effect when the player tapped first.
    if (player.Guide() == kLastIndex) return;
    player.SetGuide(GuideIndex);
    goItem->SetActive(false);
}

TWOFOLD_COMPONENT(GuideItem);

}  // namespace twofold
