/*
 * Keeps the grid of cards in step with the heroes that ComposeModule holds. A rebuild puts the
 * cards away and deals one per hero into the first free cells, while a purchase, merge or sale
 * changes the module first and then just the cards concerned. No table of cells is kept: a cell is
 * taken while a card in listComposeItems names it as originParent. OnUpdate drives the boost with
 * one routine that buys and one that merges the lowest pair, over the same paths as the player's
 * own actions.
 */
#include "screens/pages/compose/ComposePage.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "client/compose/ComposeModule.h"
#include "client/core/Client.h"
#include "client/core/Utility.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/util/Pool.h"
#include "foundation/util/SUtility.h"
#include "screens/board/TogChangeProfessionType.h"
#include "screens/dialogs/boosts/AddCoinDialog.h"
#include "screens/dialogs/boosts/AutoComposeDialog.h"
#include "screens/dialogs/hero/HeroLvUpDialog.h"
#include "screens/pages/compose/ComposeGrid.h"
#include "screens/pages/compose/ComposeItem.h"
#include "screens/pages/compose/UnlockPanel.h"

namespace twofold {
namespace {

using LocalizedUtil::T;

constexpr float kAutoBuySeconds = 0.8f;
constexpr float kAutoFlightSeconds = 0.0475f;
// A new best level from here on gets a dialog in place of a toast.
constexpr int kCelebratedLevel = 5;

ComposeModule& Rules() {
    return *Client::Ins()->Compose;
}

bool IsFull(ProfessionType type) {
    return Rules().GetHeroInfosByProfessionType(type).size() >= ComposePage::kMaxCards;
}

}  // namespace

void ComposePage::Bind(Binder& bind) {
    bind.Field("goLocked", goLocked);
    bind.Field("sliAutoComposeTime", sliAutoComposeTime);
    bind.Field("txtBuyPrice", txtBuyPrice);
    bind.Field("trsDragItemParent", trsDragItemParent);
    bind.Field("burst", burst_);
    bind.Required("listComposeGrids", listComposeGrids);
    bind.Action("BtnBuyHero", &ComposePage::BtnBuyHero);
    bind.Action("BtnAutoCompose", &ComposePage::BtnAutoCompose);
    bind.Action("BtnSell", &ComposePage::BtnSell);
}

void ComposePage::OnCreate() {
    Singleton::OnCreate();
    goLocked->unlocked.Connect(this, &ComposePage::Refresh);
    // The board opens before the battle, whose pool the cards come from.
    Scenes::Loaded().Connect(this, &ComposePage::Refresh);
}

void ComposePage::OnProfessionChosen(twofold::ProfessionType type) {
    if (type != ProfessionType) ChangeProfessionType(type);
}

void ComposePage::ChangeProfessionType(twofold::ProfessionType type) {
    while (!listComposeItems.empty()) DeSpawnComposeItem(*listComposeItems.back());
    carried_ = nullptr;
    burst_->SetActive(false);

    ProfessionType = type;
    TogChangeProfessionType::Select(*GetNode(), type);
    goLocked->Show(type);
    RefreshBuyPrice();
    if (!Rules().IsHeroUnLock(type)) return;
    // The free cell is looked up anew for each hero, as each new card takes one. Gaps that merges
    // and sales left on the grid therefore close on a rebuild.
    for (const auto& hero : Rules().GetHeroInfosByProfessionType(type)) SpawnComposeItem(hero, GetEmptyGrid());
}

ComposeItem* ComposePage::CardIn(const Node* cell) const {
    for (ComposeItem* card : listComposeItems) {
        if (card->originParent.Get() == cell) return card;
    }
    return nullptr;
}

Node* ComposePage::GetEmptyGrid() const {
    for (const ComposeGrid* grid : listComposeGrids) {
        if (!CardIn(grid->GetNode())) return grid->GetNode();
    }
    return nullptr;
}

void ComposePage::SpawnHeroItem(const std::shared_ptr<HeroInfo>& info) {
    if (IsFull(info->Data->ProfessionType)) return;
    Rules().SpawnHero(info);
    if (info->Data->ProfessionType == ProfessionType) Refresh();
}

void ComposePage::SpawnComposeItem(const std::shared_ptr<HeroInfo>& info, Node* cell) {
    // Without a cell or a battle the hero stays in the module and gets no card. The refresh after
    // a scene has loaded makes up for a missing battle.
    if (!cell || !GameManager::Ins()) return;
    auto* card = GameManager::Ins()->UIPool->Spawn(Utility::Ins()->goComposeItem)->GetComponent<ComposeItem>();
    card->Init(info, cell);
    listComposeItems.emplace_back(card);
    // A card can arrive in the middle of a drag, for example from an automatic purchase. Applying
    // the drag again gives it the same touch setting and highlight as the rest.
    SetCarried(carried_);
}

void ComposePage::DeSpawnComposeItem(ComposeItem& item) {
    std::erase(listComposeItems, &item);
    if (carried_ == &item) SetCarried(nullptr);
    item.DeSpawn();
}

void ComposePage::SetCarried(const ComposeItem* carried) {
    carried_ = carried;
    for (ComposeItem* card : listComposeItems) {
        card->SetCatchesTouches(!carried);
        card->ShowAsMatch(carried && card != carried && Rules().IsCanCompose(carried->HeroInfo, card->HeroInfo));
    }
}

void ComposePage::RefreshBuyPrice() {
    const BuyHeroLvData* offer = nullptr;
    Rules().GetBuyHeroIdByProfession(ProfessionType, &offer);
    txtBuyPrice->SetText(SUtility::Kit_FormatBigNum(offer->Price, 2));
}

// One path for the button and the boost. A refusal is explained to a player who tapped, but the
// boost tries again every 0.8 s, so its refusals stay silent. Coins are taken after the last check
// that can refuse.
void ComposePage::Buy(bool byHand) {
    if (!Rules().IsHeroUnLock(ProfessionType)) return;
    // Set before the outcome is known, so even a refused attempt holds off the next automatic
    // round for 0.1 s.
    isCanAutoComposeTimer = ISCANAUTOCOMPOSE_TIME;

    Node* cell = GetEmptyGrid();
    // Cards and heroes can differ for a moment: during an automatic merge's flight the module has
    // merged already, while both cards still hold their cells.
    if (!cell || IsFull(ProfessionType)) {
        if (byHand) CommonTip::Show(T("NO_BUY"));
        return;
    }
    const BuyHeroLvData* offer = nullptr;
    const int heroID = Rules().GetBuyHeroIdByProfession(ProfessionType, &offer);
    PlayerModule& player = *Client::Ins()->Player;
    if (player.Coin() < offer->Price) {
        if (!byHand) return;
        if (!AddCoinDialog::Ins()) AddCoinDialog::Show();
        return CommonTip::Show(T("GAMECLIENT_PLAYERMODULE_USECOIN"));
    }

    player.UseCoin(offer->Price);
    const auto hero = std::make_shared<HeroInfo>(heroID);
    Rules().SpawnHero(hero);
    SpawnComposeItem(hero, cell);
    if (byHand) AudioManager::PlaySfx("Audio/buy");
    if (!Rules().IsCanAutoCompose()) CommonTip::Show(T("UI_COMPOSEPAGE_GETEMPTYGRID"));
}

void ComposePage::BtnAutoCompose() {
    AutoComposeDialog::Show();
}

void ComposePage::BtnSell() {
    CommonTip::Show(T("SellHero"));
}

bool ComposePage::SellHeroItem(const std::shared_ptr<HeroInfo>& info) {
    if (!Rules().SellHero(info)) return false;
    const auto card = std::ranges::find(listComposeItems, info, [](const auto& item) { return item->HeroInfo; });
    // There is no card to remove when the page has moved on to another profession since the sale
    // was offered.
    if (card != listComposeItems.end()) DeSpawnComposeItem(**card);
    RefreshBuyPrice();
    return true;
}

void ComposePage::ComposeHeroItem(ComposeItem& dragItem, ComposeItem& gridItem) {
    if (const auto merged = MergeHeroes(dragItem, gridItem)) ShowMerged(dragItem, gridItem, merged);
}

std::shared_ptr<HeroInfo> ComposePage::MergeHeroes(const ComposeItem& dragItem, const ComposeItem& gridItem) {
    // Read before the merge, as afterwards the new hero could count toward the maximum itself.
    // With a best of 4, a merge into level 5 passes 5 > 4 and is announced; the next merge into
    // level 5 is not.
    const int maxHeroLv = Rules().GetMaxHeroLvByProfessionType(ProfessionType);
    auto merged = Rules().ComposeHero(dragItem.HeroInfo, gridItem.HeroInfo);
    if (merged && merged->Data->Lv > maxHeroLv) HeroLvUp(merged);
    RefreshBuyPrice();
    return merged;
}

void ComposePage::ShowMerged(ComposeItem& dragItem, ComposeItem& gridItem, const std::shared_ptr<HeroInfo>& info) {
    Node* cell = gridItem.originParent;
    DeSpawnComposeItem(dragItem);
    // Taken off the list here and not by DeSpawnComposeItem, because this card plays its exit
    // first. If it stayed listed it would still own the cell, and CardIn could return it in place
    // of the merged card.
    std::erase(listComposeItems, &gridItem);
    gridItem.DeSpawnDoScale();
    SpawnComposeItem(info, cell);

    burst_->SetActive(false);
    burst_->SetPosition(cell->Position());
    burst_->SetActive(true);
    AudioManager::PlaySfx("Audio/merge");
}

void ComposePage::HeroLvUp(const std::shared_ptr<HeroInfo>& info) {
    GameModule::HeroLevelUp.Trigger();
    if (info->Data->Lv >= kCelebratedLevel && !Rules().IsCanAutoCompose()) {
        return HeroLvUpDialog::Show(info);
    }
    CommonTip::Show(T("Hero_LvUp", info->Data->Name, info->Data->Lv));
}

void ComposePage::OnUpdate() {
    // Both timers stop at exactly 0, which the comparison with 0 below relies on.
    IsCanDragTimer = std::max(IsCanDragTimer - Clock::Delta(), 0.0f);
    isCanAutoComposeTimer = std::max(isCanAutoComposeTimer - Clock::Delta(), 0.0f);

    const bool automatic = Rules().IsCanAutoCompose();
    sliAutoComposeTime->GetNode()->SetActive(automatic);
    // The buying routine loops until it is stopped. A merge routine under way is left alone, as it
    // ends by itself after at most one merge.
    if (!automatic) return corAutoBuy.Stop();
    sliAutoComposeTime->SetValue(Rules().AutoComposeTime() / ComposeModule::COMPOSE_TIME);
    if (!corAutoCompose.IsRunning() && isCanAutoComposeTimer == 0) corAutoCompose = StartRoutine(AutoCompose());
    if (!corAutoBuy.IsRunning()) corAutoBuy = StartRoutine(AutoBuyHero());
}

Routine ComposePage::AutoBuyHero() {
    while (true) {
        co_await Seconds(kAutoBuySeconds);
        Buy(/*byHand=*/false);
    }
}

Routine ComposePage::AutoCompose() {
    co_await Seconds(COMPOSE_INTERVAL_TIME);
    // The second pause, 0.05 s, is a little longer than the flight of 0.0475 s, so the merged card
    // is due on the grid before the next round searches it.
    if (AutoComposeLowestPair()) co_await Seconds(COMPOSE_INTERVAL_TIME);
}

// Levels are tried upward, and within a level the two oldest cards are looked at. For levels 3, 1,
// 2, 1 in list order, the fourth card flies onto the second, so the merged card takes the older
// one's cell. If either of the two is not at rest, the search goes on to the next level. Cards of
// the top level are left out.
bool ComposePage::AutoComposeLowestPair() {
    const auto end = listComposeItems.end();
    const auto levelOf = [](const Ref<ComposeItem>& card) { return card->Level(); };
    const auto isAtRest = [](const ComposeItem* card) { return card->State == ComposeItemState::IsCanCompose; };
    for (int level = 1; level < ComposeModule::HERO_MAX_LEVEL; ++level) {
        const auto first = std::ranges::find(listComposeItems, level, levelOf);
        const auto second = first == end ? end : std::ranges::find(first + 1, end, level, levelOf);
        if (second == end || !isAtRest(*first) || !isAtRest(*second)) continue;
        AutoComposeHeroItem(**second, **first);
        return true;
    }
    return false;
}

void ComposePage::AutoComposeHeroItem(ComposeItem& dragItem, ComposeItem& gridItem) {
    // The module merges before the flight begins. If the flight never lands, only the show is
    // lost, and the next rebuild deals the merged hero a card.
    const auto merged = MergeHeroes(dragItem, gridItem);
    if (!merged) return;
    // At 0.15 s the drag lock outlasts the flight, so it still holds when the two cards are
    // swapped for the merged one.
    IsCanDragTimer = ISCANDRAG_TIME;
    dragItem.State = gridItem.State = ComposeItemState::IsComposing;
    // Building the page again puts both cards away, which ends the flight.
    dragItem.FlyTo(gridItem, kAutoFlightSeconds,
                   [self = Ref(this), drag = Ref(&dragItem), grid = Ref(&gridItem), merged] {
                       self->ShowMerged(*drag, *grid, merged);
                   });
}

TWOFOLD_COMPONENT(ComposePage);

}  // namespace twofold
