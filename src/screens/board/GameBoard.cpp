/*
 * Keeps the board's pages, buttons and labels in step with the chosen page and the client's state.
 * Showing the board lays everything out without a slide and starts two routines, which wait until
 * the battle is in sight: one checks the guides and offers untaken loot, the other offers the
 * offline reward. Later page changes go through ShowPage, which records the page, slides the nodes
 * and then refreshes the page. The handlers connected while the board is shown are taken off again
 * when it closes.
 */
#include "screens/board/GameBoard.h"

#include "client/config/ClientConfig.h"
#include "client/core/Client.h"
#include "client/core/Utility.h"
#include "client/game/GameModule.h"
#include "client/guide/GuideModule.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/ui/ModTip.h"
#include "screens/dialogs/boosts/OffLineRewardDialog.h"
#include "screens/dialogs/results/GameWinDialog.h"
#include "screens/launcher/GameScene.h"
#include "screens/launcher/LoadingBG.h"
#include "screens/pages/equip/EquipItem.h"
#include "screens/widgets/Flight.h"

namespace twofold {
namespace {

// The board measures its moves in units of this many canvas units; the page buttons rise by two while no page is shown.
constexpr float kCanvasUnitsPerUnit = 12;
constexpr Vec2 kIdleButtonLift{0, 2 * kCanvasUnitsPerUnit};
constexpr float kOfflineRewardDelay = 1;

// Has to equal PageType::Equip, since the buttons are indexed by page.
constexpr size_t kEquipButton = 1;
constexpr Rect kEquipSwerve{{-5, 0}, {5, 10}};
constexpr float kBounceDelay = 1.1f;
constexpr float kBounceStepSeconds = 0.1f;
// Wide and low, then narrow and tall, then back to rest. Without the last step the button would
// stay out of shape.
constexpr Vec2 kBounceScales[] = {{1.15f, 0.85f}, {0.85f, 1.15f}, {1, 1}};

// Ends the node's running tweens first, or an earlier slide would go on pulling it towards its old
// place. A duration of zero places the node at once.
void Slide(Node* node, Vec2 place, float duration) {
    Tween::KillAllOf(node);
    if (duration > 0) {
        Tween::MoveLocal(node, place, duration);
    } else {
        node->SetLocalPosition(place);
    }
}

// A free task, so that an item does not hang in the air when a fight covers the board.
Routine FlyEquip(Ref<Node> item, Vec2 target) {
    co_await Fly(item, target, kEquipSwerve);
    // The item may have been destroyed during the flight.
    if (item) item->Destroy();
}

// Map ids count from kFirstMapID, levels from 1: the id kFirstMapID + 4 is level 5.
int LevelNumber(const MapData& map) {
    return map.MapID - MapData::kFirstMapID + 1;
}

}  // namespace

void GameBoard::Show() {
    Group = ModMenu::Ins()->Cover({"UI/GameBoard"});
}

void GameBoard::ReturnTo() {
    if (Group) ModMenu::Ins()->BackTo(Group, true);
}

void GameBoard::Bind(Binder& bind) {
    bind.Required("Pages", Pages);
    bind.Required("goToggles", goToggles);
    bind.Field("top", top);
    bind.Field("bottom", bottom);
    bind.Field("sheet", sheet_);
    bind.Field("openHint", openHint_);
    bind.Required("bottomButtons", bottomButtons);
    bind.Required("bottomPos", bottomPos);
    bind.Required("bottomOriginalPos", bottomOriginalPos);
    bind.Field("goFightBoss", goFightBoss);
    bind.Field("goMapLast", goMapLast);
    bind.Field("goMapNow", goMapNow);
    bind.Field("goMapNext", goMapNext);
    bind.Field("txtLast", txtLast);
    bind.Field("txtNow", txtNow);
    bind.Field("txtNext", txtNext);
    bind.Field("goPVE", goPVE);
    bind.Field("goPVP", goPVP);
    bind.Field("golottery", golottery);
    bind.Field("goTransfer", goTransfer);
    bind.Field("moreGame", moreGame);
    bind.Field("PotCount", PotCount);
    // ArrangePages reads these lists with a page's index and no bounds check, so all of them must
    // be as long as Pages.
    for (const auto* list : {&goToggles, &bottomButtons, &bottomPos, &bottomOriginalPos}) {
        if (list->size() != Pages.size())
            bind.Fail("every page needs a highlight, a button and the button's two places");
    }
    bind.Action("ShowPage", &GameBoard::ShowPageAt);
    bind.Action("OpenOrHideAllPages", &GameBoard::OpenOrHideAllPages);
    BindButtons(bind);
}

void GameBoard::OnUIShow() {
    SingleUiBehaviour::OnUIShow();
    // Set before ArrangePages, which reads it. The board thus opens with no page shown, whatever
    // was open when it last closed.
    CurPageType = PageType::None;
    ArrangePages(0);
    ReFreshPotCount();
    PlayerModule::EventOnRefreshCoinDiamondPot.Register(this, &GameBoard::ReFreshPotCount);
    StartRoutine(CheckGuide());
    StartRoutine(OfferOfflineReward());
    UpdateMoreGame();
    Client::Ins()->Config->OnChange.Connect(this, &GameBoard::UpdateMoreGame);
}

void GameBoard::OnUIClose() {
    SingleUiBehaviour::OnUIClose();
    PlayerModule::EventOnRefreshCoinDiamondPot.Remove(this, &GameBoard::ReFreshPotCount);
    // CheckGuide adds this handler only at its very end, so a board closed early has not
    // registered it yet.
    GameModule::HeroInfoChanged.Remove(this, &GameBoard::CheckPVPGuide);
    if (const Client* client = Client::Ins()) client->Config->OnChange.Disconnect(this);
}

// None is -1 and would turn into a huge index, so it is answered before the cast. at() throws for
// any other value without a page.
IPage* GameBoard::Page(PageType pageType) const {
    return pageType == PageType::None ? nullptr : Pages.at(static_cast<size_t>(pageType))->GetComponent<IPage>();
}

// Choosing the page already shown does nothing, not even a refresh. CurPageType must change before
// the two calls below, as both read it.
void GameBoard::ShowPage(PageType pageType, float duration) {
    if (pageType == CurPageType) return;
    CurPageType = pageType;
    ArrangePages(duration);
    if (IPage* page = CurrentPage()) page->Refresh();
}

// From the idle board this leads to Compose, not to the page that was open last.
void GameBoard::OpenOrHideAllPages() {
    ShowPage(CurPageType == PageType::None ? PageType::Compose : PageType::None);
}

// With Equip shown, i = 1 matches: Pages[1] goes to the top, the other pages to the bottom, the
// sheet to the top and the buttons to bottomOriginalPos. With None no index matches -1, so every
// page goes to the bottom, the hint appears and the buttons rest 24 canvas units above bottomPos.
void GameBoard::ArrangePages(float duration) {
    const bool open = CurPageType != PageType::None;
    Slide(sheet_, (open ? top : bottom)->LocalPosition(), duration);
    openHint_->SetActive(!open);
    for (size_t i = 0; i < Pages.size(); ++i) {
        const bool shown = static_cast<PageType>(i) == CurPageType;
        Slide(Pages[i], (shown ? top : bottom)->LocalPosition(), duration);
        goToggles[i]->SetActive(shown);
        Slide(bottomButtons[i],
              open ? bottomOriginalPos[i]->LocalPosition() : bottomPos[i]->LocalPosition() + kIdleButtonLift, duration);
    }
}

bool GameBoard::CheckGameManager() {
    return Scenes::ActiveName() == kGameScene;
}

bool GameBoard::IsInSight() {
    return CheckGameManager() && !LoadingBG::IsShown();
}

Routine GameBoard::CheckGuide() {
    // A tip shown under the title screen could be neither read nor answered.
    co_await Until(IsInSight);
    const GuideModule& guides = *Client::Ins()->Guide;
    for (BaseGuide* guide : {guides.ComposeGuide, guides.coinGuide, guides.FightBossGuide, guides.equipGuide,
                             guides.skillsGuide, guides.taskGuide}) {
        // A guide may be null and is then passed over.
        if (guide) guide->CheckGuide();
    }
    // The game ended while a boss's loot was on offer. After the guides, so that the one about it can show it.
    if (const auto& loot = Client::Ins()->Game->UntakenBossLoot()) GameWinDialog::Show(loot->normal, loot->better);
    // The loop above leaves out the PvP guide; from here on it is checked whenever the heroes'
    // info changes.
    GameModule::HeroInfoChanged.Register(this, &GameBoard::CheckPVPGuide);
}

void GameBoard::CheckPVPGuide() {
    if (BaseGuide* guide = Client::Ins()->Guide->PvpGuide) guide->CheckGuide();
}

Routine GameBoard::OfferOfflineReward() {
    // Counted from when the board can be seen, as the guides are.
    co_await Until(IsInSight);
    co_await Seconds(kOfflineRewardDelay);
    // Set just before the dialog opens and never cleared, so showing the same board again does not
    // repeat the offer. When a guide prevented the offer the flag stays false.
    if (isOffLineRewardDialogShow) co_return;
    // A tutorial takes the place of the offer, which the start has kept meanwhile.
    if (Client::Ins()->Guide->IsGuiding()) {
        Client::Ins()->Player->DropOfflineOffer();
        co_return;
    }
    isOffLineRewardDialogShow = true;
    OffLineRewardDialog::Show();
}

// Runs when the board is shown and again on each change of the config, so the button can come and
// go while the board is open.
void GameBoard::UpdateMoreGame() {
    if (const Client* client = Client::Ins()) moreGame->SetActive(client->Config->SupportMoreGame);
}

void GameBoard::ShowFightBoss(bool isShow) {
    goFightBoss->SetActive(isShow);
}

void GameBoard::EnterOtherMode(bool isEnter) {
    for (Node* button : {goPVE, goPVP, golottery, goTransfer}) button->SetActive(!isEnter);
}

// Labels the map with its two neighbours, both of which must exist, as they are dereferenced
// unchecked. Where LastMap hands back the map itself there is no earlier level, and the left label
// reads 0.
void GameBoard::ShowBossMap(const MapData& mapData) {
    const MapData& last = *mapData.LastMap();
    const MapData& next = *mapData.NextMap();
    goMapLast->SetActive(last.MapType == MapType::Boss);
    goMapNow->SetActive(mapData.MapType == MapType::Boss);
    goMapNext->SetActive(next.MapType == MapType::Boss);
    txtLast->SetText(std::to_string(last.MapID == mapData.MapID ? 0 : LevelNumber(last)));
    txtNow->SetText(std::to_string(LevelNumber(mapData)));
    txtNext->SetText(std::to_string(LevelNumber(next)));
}

void GameBoard::ReFreshPotCount() {
    PotCount->SetText(std::to_string(Client::Ins()->Player->Pot()));
}

// The item hangs from the tip layer's node, not from the board. Its target is read once at the
// start, so it does not follow a button that slides meanwhile. The prefab needs an EquipItem among
// its children, since front() is taken without a test.
void GameBoard::GetEquipEff(Vec2 posSpawn, const std::shared_ptr<EquipInfo>& info) {
    Node* item = Utility::Ins()->goEffEquip->Instantiate(ModTip::Ins()->GetNode(), posSpawn);
    item->GetComponentsInChildren<EquipItem>().front()->SetData(info);
    StartFreeTask(FlyEquip(item, bottomButtons[kEquipButton]->Position()));
}

// The wait of 1.1 seconds gives the items time to land; three steps of 0.1 seconds follow, so the
// bounce ends after 1.4 seconds.
void GameBoard::BagEff() {
    const Tween bounce = Tween::Sequence(this).Wait(kBounceDelay);
    for (const Vec2 scale : kBounceScales) {
        bounce.Append(Tween::Scale(bottomButtons[kEquipButton], scale, kBounceStepSeconds));
    }
}

TWOFOLD_COMPONENT(GameBoard);

}  // namespace twofold
