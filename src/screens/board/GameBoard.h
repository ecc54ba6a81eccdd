#pragma once

#include <memory>
#include <vector>

#include "foundation/ui/UIBehaviour.h"
#include "screens/board/IPage.h"

namespace twofold {

class EquipInfo;
class Hero;
class Text;
struct MapData;

// The game's one screen: the buttons, sliding pages and widgets over the battle. The launcher opens it once, and every
// dialog is laid over it.
class GameBoard : public SingleUiBehaviour<GameBoard> {
public:
    static constexpr float kSlideSeconds = 0.4f;

    // What `Show` opened.
    static inline Ref<UIGroup> Group;

    static void Show();
    // Closes every dialog and fight overlay.
    static void ReturnTo();

    void Bind(Binder& bind) override;
    void OnUIShow() override;
    void OnUIClose() override;

    void ShowPage(PageType pageType, float duration = kSlideSeconds);
    void OpenOrHideAllPages();
    // Null for `None`.
    IPage* Page(PageType pageType) const;
    IPage* CurrentPage() const { return Page(CurPageType); }

    void ShowFightBoss(bool isShow);
    // Hides the ways into the other modes for the length of a boss fight.
    void EnterOtherMode(bool isEnter);
    void ShowBossMap(const MapData& mapData);
    void ReFreshPotCount();

    // Flies an item from that place on the canvas to the equipment button.
    void GetEquipEff(Vec2 posSpawn, const std::shared_ptr<EquipInfo>& info);
    // Bounces that button when the items have arrived.
    void BagEff();

    PageType CurPageType = PageType::None;

private:
    // In GameBoardButtons.cpp.
    void BindButtons(Binder& bind);
    void OnFightBossClick();
    void BtnPVE();
    void BtnPVP();
    void OnTransferBtnClick();
    void BtnCardPage();
    void OnBagClick();
    void BtnDoubleSpeed();
    void BtnDoubleCoin();
    void BtnDoubleDrop();
    void BtnSkillPoint();
    void BtnDaily();
    void BtnShop();
    void BtnSettings();
    void OnMoreGameBtnClick();

    void ShowPageAt(int index) { ShowPage(static_cast<PageType>(index)); }
    void ArrangePages(float duration);
    void UpdateMoreGame();
    Routine CheckGuide();
    Routine OfferOfflineReward();
    static bool CheckGameManager();
    // The battle runs and the title screen has gone.
    static bool IsInSight();
    static void CheckPVPGuide();

    // Indexed by PageType.
    std::vector<Ref<Node>> Pages;
    std::vector<Ref<Node>> goToggles;
    // Where a shown page rests, and where the hidden ones do.
    Ref<Node> top;
    Ref<Node> bottom;
    // The background behind whichever page is shown, and the invitation that stands in its place while none is.
    Ref<Node> sheet_;
    Ref<Node> openHint_;

    // From left to right, with their places while no page is shown and while one is.
    std::vector<Ref<Node>> bottomButtons;
    std::vector<Ref<Node>> bottomPos;
    std::vector<Ref<Node>> bottomOriginalPos;

    Ref<Node> goFightBoss;
    Ref<Node> goMapLast;
    Ref<Node> goMapNow;
    Ref<Node> goMapNext;
    Ref<Text> txtLast;
    Ref<Text> txtNow;
    Ref<Text> txtNext;
    Ref<Node> goPVE;
    Ref<Node> goPVP;
    Ref<Node> golottery;
    Ref<Node> goTransfer;
    Ref<Node> moreGame;
    Ref<Text> PotCount;
    // The hero handed to the transfer dialog.
    Ref<Hero> CurrentHero;

    bool isOffLineRewardDialogShow = false;
};

}  // namespace twofold
