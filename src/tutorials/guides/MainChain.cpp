/*
 * Scripts the main chain of guides as coroutines, with one `Ask` for each control the player must
 * tap and pauses while screens move. `Run` in the base class passes in the saved step and
 * `SetStep` moves it on, so a restart can skip what was done; the `step` a script received stays
 * as it was. A missing control or an undecided fight throws out of the script, after which `Run`
 * ends the guide and still goes on to `Next`.
 */
#include "tutorials/guides/MainChain.h"

#include "battle/GameManager.h"
#include "battle/modes/GameInfoBase.h"
#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/guide/GuideModule.h"
#include "engine/core/Log.h"
#include "foundation/ui/ScreenFit.h"
#include "tutorials/overlay/GuideTip.h"

namespace twofold {
namespace {

// For a page to slide up or a dialog to drop in.
constexpr float kShortPause = 0.4f;
constexpr float kPause = 0.5f;
constexpr float kDemonstrationSeconds = 2;
constexpr float kMapChangeSeconds = 0.8f;
constexpr float kWalkToNextMapSeconds = 5.5f;
constexpr float kRewardFlightSeconds = 2;

constexpr int kLevelBeforeFirstBoss = 1003;

// Each name in a path must match exactly, and the search starts below the `Group` node. The offset
// is a wish: {-100, -650} asks for the balloon 100 left of and 650 below the middle, and
// `BalloonPlace` shifts it when it would cover the control.
constexpr Tip kOpenMergePage{
    "GAMEBOARD_GUIDE_1", "GameBoard(Clone)/Content/BottomButtons/PageButton (2)", {-100, -650}};
constexpr Tip kRecruit{"GAMEBOARD_GUIDE_2", "GameBoard(Clone)/Content/ComposePage/Bottom/Buy", {230, -730}};
constexpr Tip kMerge{"GAMEBOARD_GUIDE_3", "GameBoard(Clone)/Content/ComposePage/Content/Image (1)", {-330, -360}};
constexpr Tip kOpenAutoMerge{
    "GAMEBOARD_GUIDE_4", "GameBoard(Clone)/Content/ComposePage/Bottom/AutoCompose", {-390, -800}};
constexpr Tip kStartAutoMerge{
    "GAMEBOARD_GUIDE_4", "AutoComposeDialog(Clone)/Content/Bottom/GreenIconButton", {190, -120}};
constexpr Tip kCloseAutoMerge{"GAMEBOARD_GUIDE_5", "AutoComposeDialog(Clone)/Content/DialogTitle/BtnClose", {200, 580}};

constexpr Tip kOpenGold{"GAMEBOARD_GUIDE_6", "GameBoard(Clone)/Top/CoinDiamond/Coin/Add", {-75, 750}};
constexpr Tip kTakeGold{"GAMEBOARD_GUIDE_7", "AddCoinDialog(Clone)/Content/Bottom/GreenIconButton", {190, -60}};

constexpr Tip kFightBoss{"GAMEBOARD_GUIDE_8", "GameBoard(Clone)/FightBoss/FightBoss", {-75, 750}};
constexpr Tip kTakeLoot{"GAMEBOARD_GUIDE_9", "GameWinDialog(Clone)/Content/Bottom/GreenIconButton", {70, -230}};

constexpr Tip kOpenEquipPage{
    "GAMEBOARD_GUIDE_10", "GameBoard(Clone)/Content/BottomButtons/PageButton (3)", {290, -560}};
constexpr Tip kEquipBest{"GAMEBOARD_GUIDE_11", "GameBoard(Clone)/Content/EquipPage/Bottom/OneKeyEquip", {290, -745}};

constexpr Tip kOpenSkillPage{
    "GAMEBOARD_GUIDE_12", "GameBoard(Clone)/Content/BottomButtons/PageButton (4)", {280, -460}};
// The space before the last slash belongs to the node's name, and the empty rest after the slash
// ends the search there.
constexpr Tip kUpgradeSkill{
    "GAMEBOARD_GUIDE_13", "GameBoard(Clone)/Content/SkillPage/Content/BG/SkillItem/Hero/GreenButton /", {-320, -640}};

// Both lists of tasks use this path, so the list on show decides which reward the tap claims: the
// daily list must be opened in between.
constexpr std::string_view kFirstTaskButton =
    "GameBoard(Clone)/Content/Task/Content/Content/ViewPort/Content/Content_CellGroupPrefab(Clone)/TaskItem(Clone)/"
    "RedIConButton";
constexpr Tip kOpenTaskPage{"GAMEBOARD_GUIDE_14", "GameBoard(Clone)/Content/BottomButtons/PageButton", {-330, 0}};
constexpr Tip kClaimMainTask{"GAMEBOARD_GUIDE_15", kFirstTaskButton, {270, -360}};
constexpr Tip kOpenDailyTasks{"GAMEBOARD_GUIDE_16", "GameBoard(Clone)/Content/Task/TopToggle/Grade1", {-330, -230}};
constexpr Tip kClaimDailyTask{"GAMEBOARD_GUIDE_17", kFirstTaskButton, {280, -400}};
constexpr Tip kFarewell{"GAMEBOARD_GUIDE_18", "GameBoard(Clone)", {190, 290}, /*finger=*/false};

void LogStep(const BaseGuide& guide) {
    Log::Info("[{}] Step {}", guide.GuideName, guide.Step());
}

}  // namespace

Routine ComposeGuide::Script(int step) {
    LogStep(*this);
    // Always a frame or more: the board asks every guide of the chain in one go, and while this one waits, it holds
    // the others off, also when it then finds a step that it cannot resume.
    co_await NextFrame();
    co_await Until([] { return ScreenFit::Ins()->Fited(); });
    if (step != 0 && step != 1) EndAtOtherStep();
    co_await EndOfFrame();
    co_await Ask(kOpenMergePage);
    co_await Pause(kShortPause);
    // A restart with step 1 has recruiting behind it and goes straight to automatic merging.
    if (step == 0) {
        co_await Ask(kRecruit);
        SetStep(1);
        // Only a demonstration: `Show` waits for no tap, and the pause below keeps input off while
        // the gesture plays.
        Show(kMerge);
        GuideTip::Ins()->MimeDrag();
        co_await Pause(kDemonstrationSeconds);
    }
    co_await Ask(kOpenAutoMerge);
    co_await Pause(kShortPause);
    co_await Ask(kStartAutoMerge);
    // The gift has been given, and a restart must not give it again.
    SetIsEnd(true);
    co_await Ask(kCloseAutoMerge);
}

BaseGuide* ComposeGuide::Next(const GuideModule& guides) const {
    return guides.coinGuide;
}

Routine CoinGuide::Script(int step) {
    LogStep(*this);
    if (step != 0) EndAtOtherStep();
    co_await EndOfFrame();
    co_await Ask(kOpenGold);
    co_await Pause(kShortPause);
    co_await Ask(kTakeGold);
}

BaseGuide* CoinGuide::Next(const GuideModule& guides) const {
    return guides.FightBossGuide;
}

Routine FightBOSSGuide::Script(int step) {
    LogStep(*this);
    // After a restart in the last step, the board offers the loot again if it was not taken.
    if (step == 1 && !Client::Ins()->Game->UntakenBossLoot()) EndAtOtherStep();
    if (step != 0 && step != 1) EndAtOtherStep();
    co_await Pause(kPause);
    if (step == 0) {
        // From level 1001, say, this jumps to 1003 and ends it; from 1004 on, the tip for the boss
        // button comes at once.
        if (GameManager::Ins()->NowMapLevel() <= kLevelBeforeFirstBoss) {
            // Ending that level once is what brings up the boss button.
            GameManager::Ins()->SetNowMapLevel(kLevelBeforeFirstBoss);
            GameManager::GameInfo->OnMapEnd();
            co_await Pause(kMapChangeSeconds);
        }
        co_await Ask(kFightBoss);
        // Leaves the script if the fight stays undecided, so step 1 is saved only for a decided
        // one.
        co_await WatchFight();
        SetStep(1);
        co_await Pause(kPause);
    }
    // Without a win dialog this cuts the script short, and `Run` waits for a clear board before it
    // starts the next guide.
    co_await Ask(kTakeLoot);
    // Input stays off during the walk; the end of the script switches it on again.
    co_await Pause(kWalkToNextMapSeconds);
}

BaseGuide* FightBOSSGuide::Next(const GuideModule& guides) const {
    return guides.equipGuide;
}

// A restart after the boss fight goes on with the equipment, which its loot is for.
BaseGuide* FightBOSSGuide::NextAfterOtherStep(const GuideModule& guides) const {
    return guides.equipGuide;
}

Routine EquipGuide::Script(int step) {
    LogStep(*this);
    if (step != 0) EndAtOtherStep();
    co_await Pause(kPause);
    co_await Ask(kOpenEquipPage);
    co_await Pause(kPause);
    co_await Ask(kEquipBest);
    // Saved after the tap. A script that finds 1 ends at its first check instead of asking again,
    // and the chain then halts until the next start.
    SetStep(1);
}

BaseGuide* EquipGuide::Next(const GuideModule& guides) const {
    return guides.skillsGuide;
}

Routine SkillsGuide::Script(int step) {
    if (step != 0) EndAtOtherStep();
    co_await Pause(kPause);
    co_await Ask(kOpenSkillPage);
    co_await Pause(kPause);
    co_await Ask(kUpgradeSkill);
    SetStep(1);
}

BaseGuide* SkillsGuide::Next(const GuideModule& guides) const {
    return guides.taskGuide;
}

Routine TaskGuide::Script(int step) {
    // A saved 2 means that both rewards were claimed, so the guide ends without the farewell.
    if (step != 0 && step != 1) EndAtOtherStep();
    co_await Pause(kPause);
    co_await Ask(kOpenTaskPage);
    co_await Pause(kPause);
    if (step == 0) {
        co_await Ask(kClaimMainTask);
        SetStep(1);
        co_await Pause(kPause);
    }
    co_await Ask(kOpenDailyTasks);
    co_await Pause(kPause);
    co_await Ask(kClaimDailyTask);
    SetStep(2);
    // Not `Pause`: input stays on, as the last `Ask` left it.
    co_await Seconds(kRewardFlightSeconds);
    co_await Ask(kFarewell);
}

}  // namespace twofold
