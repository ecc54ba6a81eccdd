/*
 * Holds the scripts of several guides, written as coroutines that show a tip, wait and go on.
 * Script gets the step to start from, and a step it does not handle ends it at once, so the place
 * of each SetStep decides what a later start repeats. The PVE and PVP guides check IsDue again
 * through PostponeUnlessDue after their first wait, because the game may have moved on meanwhile.
 * Tips name their controls by path, so the paths must follow the layout of the screens.
 */
#include "tutorials/guides/FeatureGuides.h"

#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/ports/BattlePort.h"
#include "screens/board/GameBoard.h"
#include "screens/dialogs/lottery/LotteryDialog.h"

namespace twofold {
namespace {

// For a dialog to drop in.
constexpr float kShortPause = 0.4f;
constexpr float kPause = 0.5f;
constexpr float kMapFadeSeconds = 1;
constexpr float kShuffleSeconds = 3;
constexpr float kCardFlipSeconds = 1;
constexpr float kMatchingSeconds = 2;
constexpr float kReadingSeconds = 2;

constexpr Tip kTakeDiamonds{"PRIZE_GUIDE_1", "LotteryDialog(Clone)/Panel/Content/DiamondBox/BlueIconButton", {90, 570}};
constexpr Tip kDrawTen{
    "PRIZE_GUIDE_2", "LotteryDialog(Clone)/Panel/Content/NormalBox/RewardBoxByDiamond/BlueIconButton (1)", {60, -90}};

constexpr Tip kOpenDungeon{"GAMEBOARD_PVE_GUIDE_1", "GameBoard(Clone)/LeftPage/PVE", {-350, 650}};
constexpr Tip kEnterDungeon{"GAMEBOARD_PVE_GUIDE_2", "PVEDialog(Clone)/Content/Bottom/RedButton", {0, -380}};
// The three cards share text and position; only the path tells them apart.
constexpr Tip kTurnCards[] = {
    {"GAMEBOARD_PVE_GUIDE_3", "PVEWinDialog(Clone)/Content/Items/PVERewardItem", {0, -400}},
    {"GAMEBOARD_PVE_GUIDE_3", "PVEWinDialog(Clone)/Content/Items/PVERewardItem (1)", {0, -400}},
    {"GAMEBOARD_PVE_GUIDE_3", "PVEWinDialog(Clone)/Content/Items/PVERewardItem (2)", {0, -400}},
};
constexpr Tip kTakeAllCards{"GAMEBOARD_PVE_GUIDE_4", "PVEWinDialog(Clone)/Content/Bottom/GreenIconButton", {0, -400}};

constexpr Tip kOpenLadder{"GAMEBOARD_PVP_GUIDE_1", "GameBoard(Clone)/LeftPage/PVP", {-100, 270}};
constexpr Tip kStartMatch{
    "GAMEBOARD_PVP_GUIDE_2", "PVPStartDialog(Clone)/Content/Content/Bottom/Buttons/StartMatch", {-250, -430}};
constexpr Tip kGetBuff{"GAMEBOARD_PVP_GUIDE_3",
                       "PVPStartDialog(Clone)/Content/Content/Bottom/Buttons/GetBuff",
                       {180, -420},
                       /*finger=*/false};

}  // namespace

// Two steps can be played: a start at 0 shows both tips, a start at 1 only the one for the draw.
Routine PrizeGuide::Script(int step) {
    if (step != 0 && step != 1) co_return;
    if (step == 0) {
        co_await Seconds(kPause);
        co_await Ask(kTakeDiamonds);
        // Set between the two tips, so that a later start does not ask for the diamonds again.
        SetStep(1);
    }
    co_await Seconds(kPause);
    co_await Ask(kDrawTen);
}

void PrizeGuide::OnEnded() {
    // The dialog may already be closed when the guide ends.
    if (LotteryDialog* dialog = LotteryDialog::Ins()) dialog->ReFreshIcon();
}

bool PVEGuide::IsDue() const {
    const Client& client = *Client::Ins();
    // It clears the screen, and a closed dialog cannot pay for its video.
    if (client.Player->IsAwaitingVideo()) return false;
    return client.Game->NowMapLevel() >= GameModule::kDungeonLevel && client.Game->HasFullTeam() &&
           client.Battle().Mode() == GameMode::Normal;
}

Routine PVEGuide::Script(int step) {
    if (step != 0) co_return;
    GameBoard::ReturnTo();
    co_await Seconds(kMapFadeSeconds);
    // Meanwhile the player may have challenged a boss.
    PostponeUnlessDue();
    // Called a second time because the player could open something during the fade, and the next
    // tip points at a control on the board.
    GameBoard::ReturnTo();
    co_await Ask(kOpenDungeon);
    co_await Pause(kPause);
    co_await Ask(kEnterDungeon);
    co_await WatchFight();
    co_await Pause(kShuffleSeconds);
    // Set before the cards are turned, so a guide broken off from here on does not send the player
    // into the dungeon again. The remaining card tips are not shown again either, since step 1
    // ends the script at once.
    SetStep(1);
    for (const Tip& card : kTurnCards) {
        co_await Ask(card);
        // Lets the card finish turning before the tip moves to the next one.
        co_await Seconds(kCardFlipSeconds);
    }
    co_await Ask(kTakeAllCards);
}

bool PVPGuide::IsDue() const {
    return Client::Ins()->Game->HasFullTeam() && IsBoardClear();
}

Routine PVPGuide::Script(int step) {
    if (step != 0) co_return;
    co_await EndOfFrame();
    // The merge that changed the roster opens its level-up dialog only afterwards.
    PostponeUnlessDue();
    co_await Pause(kShortPause);
    co_await Ask(kOpenLadder);
    co_await Pause(kPause);
    co_await Ask(kStartMatch);
    // From here the guide is not replayed, even if it is cut short during the pause for the
    // matching.
    SetStep(1);
    co_await Pause(kMatchingSeconds);
}

Routine PVPLOSEGuide::Script(int step) {
    if (step != 0) co_return;
    co_await EndOfFrame();
    co_await Pause(kPause);
    // Not awaited, unlike Ask: the script goes straight on to the reading pause and ends after it,
    // whatever the player does with the tip.
    Show(kGetBuff);
    co_await Pause(kReadingSeconds);
}

// Shows no tip and ignores the step; it just stays running until CheckIsStepDone answers true.
Routine HeroGradeGuide::Script(int /*step*/) {
    co_await Until([this] { return CheckIsStepDone(); });
}

}  // namespace twofold
