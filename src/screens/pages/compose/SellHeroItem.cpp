/*
 * Turns a card dropped on the sell area into coins, in two steps. The drop refuses the
 * profession's only best hero and otherwise asks with the price. The answer may come much later,
 * so SellItem lets ComposePage try the removal first and pays only if that succeeded.
 */
#include <algorithm>

#include "client/compose/ComposeModule.h"
#include "client/core/Client.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/util/SUtility.h"
#include "screens/dialogs/kit/CommonDialog.h"
#include "screens/pages/compose/ComposeItem.h"
#include "screens/pages/compose/ComposePage.h"

namespace twofold {
namespace {

using LocalizedUtil::T;

double GetSellPrice(const HeroInfo& hero) {
    return Client::Ins()->Compose->DicBuyHeroLvDatas.At(hero.Data->Lv).Price / 2;
}

// Another hero of the same or a higher level makes this one sellable. Of levels 5, 3 the 5 is
// refused and the 3 is not; of 5, 5, 3 each can go. A lone hero is always refused.
bool IsOnlyBest(const std::shared_ptr<HeroInfo>& hero) {
    const auto cards = Client::Ins()->Compose->GetHeroInfosByProfessionType(hero->Data->ProfessionType);
    return std::ranges::none_of(cards,
                                [&](const auto& card) { return card != hero && card->Data->Lv >= hero->Data->Lv; });
}

// Automatic merging goes on behind the question, so the hero may be gone by now.
void SellItem(const std::shared_ptr<HeroInfo>& hero) {
    if (!ComposePage::Ins()->SellHeroItem(hero)) return;
    Client::Ins()->Player->AddCoin(GetSellPrice(*hero), true);
    AudioManager::PlaySfx("Audio/coin");
}

}  // namespace

// The merge page's sell area: offers half its price for a card that is dropped on it.
class SellHeroItem : public Component, public DropHandler {
public:
    void OnDrop(const PointerEvent& event) override {
        const ComposeItem* item = ComposeItem::CarriedBy(event);
        if (!item) return;
        // The hero is kept and not the card, since the card can go back to its pool while the
        // question is open.
        const std::shared_ptr<HeroInfo> hero = item->HeroInfo;
        if (IsOnlyBest(hero)) return CommonTip::Show(T("UI_SELLHEROITEM_ONDROP"));

        const std::string price = SUtility::Kit_FormatBigNum(GetSellPrice(*hero), 2);
        CommonDialog::Show(T("UI_SELLHEROITEM_ONDROP_1"),
                           T("UI_SELLHEROITEM_ONDROP_2", hero->Data->Lv, hero->Data->Name, price),
                           T("UI_SELLHEROITEM_ONDROP_3"), T("UI_SELLHEROITEM_ONDROP_4"), [hero] { SellItem(hero); });
    }
};

TWOFOLD_COMPONENT(SellHeroItem);

}  // namespace twofold
