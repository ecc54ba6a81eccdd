/*
 * Follows the chain of tutorial guides by tapping where the guide's finger points, and compares
 * the controls it visits with the expected list. Some tests run the whole chain over languages and
 * seeds, while others kill the game midway and check where the saved steps resume. The rest break
 * a guide by a bad checkpoint, a lost fight, a missing target or the back key, and check that it
 * ends without blocking the player. Progress lives in the save, so tests that need a special start
 * write the preferences between opening the game and launching the guides.
 */
#include <deque>

#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/ui/ModMenu.h"
#include "support/scenarios/GuideScenario.h"

namespace twofold {
namespace {

using ::testing::ElementsAre;

class MainGuidesTest : public GuideScenario {
protected:
    // One list for each guide.
    const std::vector<Names> kChain = {
        {"PageButton (2)", "Buy", "AutoCompose", "GreenIconButton", "BtnClose"},
        {"Add", "GreenIconButton"},
        {"FightBoss", "GreenIconButton"},
        {"PageButton (3)", "OneKeyEquip"},
        {"PageButton (4)", "GreenButton "},
        {"PageButton", "RedIConButton", "Grade1", "RedIConButton", "GameBoard(Clone)"},
    };

    // Flattens the lists from the given guide to the last into one sequence. ChainFrom(0) gives
    // all 18 controls, and an index past the end gives an empty list.
    Names ChainFrom(size_t guide) const {
        Names controls;
        for (; guide < kChain.size(); ++guide)
            controls.insert(controls.end(), kChain[guide].begin(), kChain[guide].end());
        return controls;
    }

    // Each of the six guides has to be marked as ended, and no dialog may be left open over the
    // game.
    void ExpectChainIsOver() const {
        ExpectGameIsFree();
        const GuideModule& guides = Guides();
        for (const BaseGuide* guide : {guides.ComposeGuide, guides.coinGuide, guides.FightBossGuide, guides.equipGuide,
                                       guides.skillsGuide, guides.taskGuide}) {
            EXPECT_TRUE(guide->IsEnd()) << guide->GuideName;
        }
        EXPECT_FALSE(ModMenu::Ins()->HasDialog());
    }

    // Gives the next launch an empty save directory of its own, so that no guide counts as done
    // from an earlier round. A running game is killed first, before the options change under it.
    void StartAfresh(int seed) {
        if (game) Kill();
        options.engine.dataDir = saves_.emplace_back().Path();
        options.engine.seed = seed;
        Launch();
    }

private:
    // A deque adds at its end without moving the directories already there, and holds them until
    // the fixture goes.
    std::deque<TempDir> saves_;
};

TEST_F(MainGuidesTest, TheFingerLeadsThroughTheWholeChainInEachLanguage) {
    int seed = 0;
    for (const char* name : {"en", "zh", "zht", "es", "vi"}) {
        language = name;
        StartAfresh(++seed);
        // Read before the guides run, so that the rewards can be measured as a difference.
        const int diamonds = Player().Diamond();
        EXPECT_EQ(Follow("guide-" + language), ChainFrom(0)) << language;
        ExpectChainIsOver();
        EXPECT_GT(Game().NowMapLevel(), 1004);
        EXPECT_GT(Game().HeroInfos.at(0)->Level, 1);
        // The first main task and the first daily one.
        EXPECT_EQ(Player().Diamond(), diamonds + 20);
    }
    // The same save once more: a finished chain must not start again.
    Kill();
    Launch();
    ExpectGameIsFree();
}

// Tapping at once leaves the hero the least time to grow before the boss.
TEST_F(MainGuidesTest, TheFirstTipWaitsUntilTheTitleScreenHasGone) {
    // Opens the game without going through the title screen, so that the loop below can watch the
    // frames in which it still covers the board.
    Open();
    ASSERT_TRUE(game->WaitUntil([this] { return IsShown("Game") && IsShown("GameBoard(Clone)"); }));
    ASSERT_TRUE(IsShown("LoadingBG"));
    int framesGuided = 0;
    while (IsShown("LoadingBG")) {
        // Either sign counts: a tip on screen or a guide that already considers itself running.
        framesGuided += IsShown("GuideTip") || Guides().IsGuiding();
        game->Frames();
    }
    EXPECT_EQ(framesGuided, 0);
    Launch();
    ASSERT_TRUE(WaitForFinger(*game));
    EXPECT_EQ(GuideTip::Ins()->Target()->Name(), "PageButton (2)");
}

TEST_F(MainGuidesTest, AHastyPlayerFinishesItOnManySeeds) {
    for (int seed = 100; seed < 112; ++seed) {
        StartAfresh(seed);
        // The number of taps has to match the 18 controls exactly, so a repeated or skipped step
        // fails. The signed size avoids comparing signed with unsigned.
        EXPECT_EQ(FollowGuides(*game), std::ssize(ChainFrom(0))) << "seed " << seed;
        ExpectChainIsOver();
    }
}

TEST_F(MainGuidesTest, ItIsFinishedAfterAKillAtAnyStep) {
    // From 1 to 17 taps, so that the kill falls between every two neighbouring controls of the
    // chain. The count also serves as the seed.
    for (int taps = 1; taps < std::ssize(ChainFrom(0)); ++taps) {
        SCOPED_TRACE(fmt::format("killed after {} taps", taps));
        StartAfresh(taps);
        for (int tap = 0; tap < taps; ++tap) {
            ASSERT_TRUE(WaitForFinger(*game));
            game->Tap(kGuideFinger);
        }
        Kill();
        Launch();
        // The number of taps is not compared here, because a resumed guide may repeat controls
        // that lead back to its step.
        FollowGuides(*game);
        ExpectChainIsOver();
        EXPECT_GT(Game().NowMapLevel(), 1004);
        EXPECT_EQ(Guides().taskGuide->Step(), 2);
    }
}

TEST_F(MainGuidesTest, ARestartResumesAtTheLastCheckpoint) {
    Launch();
    FollowTo("AutoCompose");
    Kill();
    Launch();
    // The restart has closed the page, so the guide leads there again. It then goes straight on to
    // AutoCompose, without a second purchase.
    FollowTo("PageButton (2)");
    game->Tap(kGuideFinger);
    ASSERT_TRUE(WaitForFinger(*game));
    EXPECT_EQ(GuideTip::Ins()->Target()->Name(), "AutoCompose");

    FollowTo("FightBoss");
    FollowTo("GreenIconButton");
    // Taken after the boss has fallen but before the loot is accepted.
    const int badges = Player().WarriorBadges();
    Kill();
    Launch();
    // The loot is offered again, and paid once.
    ASSERT_TRUE(WaitForFinger(*game));
    EXPECT_EQ(GuideTip::Ins()->Target()->Name(), "GreenIconButton");
    game->Tap(kGuideFinger);
    ASSERT_TRUE(WaitForFinger(*game));
    EXPECT_EQ(GuideTip::Ins()->Target()->Name(), "PageButton (3)");
    // Two badges in all, although the loot was offered both before and after the kill.
    EXPECT_EQ(Player().WarriorBadges(), badges + 2);
    EXPECT_FALSE(Game().UntakenBossLoot());

    FollowTo("Grade1");
    Kill();
    Launch();
    // The first RedIConButton of the list is missing here: it was tapped before the kill and is
    // not asked for again.
    EXPECT_THAT(Follow(), ElementsAre("PageButton", "Grade1", "RedIConButton", "GameBoard(Clone)"));
}

// Such a guide ends, and only the boss guide hands over to the next one; the others leave the rest of the chain to
// the next start.
TEST_F(MainGuidesTest, ACheckpointThatCannotBeResumedEndsItsGuide) {
    // Each case names the guide to break, the guides still to come, and the controls expected
    // afterwards. An empty last list means that nothing follows.
    const struct {
        std::string guide;
        Names toCome;
        Names next;
    } cases[] = {
        {"ComposeGuide", {"ComposeGuide", "CoinGuide"}, {}},
        {"FightBOSSGuide", {"FightBOSSGuide", "EquipGuide"}, kChain[3]},
        {"TaskGuide", {"TaskGuide"}, {}},
    };
    for (const auto& [guide, toCome, next] : cases) {
        SCOPED_TRACE(guide);
        if (game) Kill();
        Open();
        // Written after opening, when the preferences can be reached, and before the launch in
        // which the guides read it.
        PlayerPrefsAES::SetInt(guide + "Step", 2);
        LaunchWithGuides(toCome);
        game->Wait(3);
        EXPECT_TRUE(PlayerPrefsAES::GetBool(guide + "IsEnd", false));
        if (next.empty()) {
            ExpectGameIsFree();
            for (const std::string& later : toCome) {
                // The guides behind the broken one have to stay unfinished, so that a later start
                // can still run them. For TaskGuide the list holds nothing else to check.
                if (later != guide) EXPECT_FALSE(PlayerPrefsAES::GetBool(later + "IsEnd", false)) << later;
            }
        } else {
            EXPECT_EQ(Follow(), next);
        }
    }
}

TEST_F(MainGuidesTest, NothingTakesTouchesDuringTheDemonstration) {
    Launch();
    FollowTo("Buy");
    // Buying sets off the demonstration, during which the player's input is held back.
    game->Tap(kGuideFinger);
    game->Wait(1);
    Shot("guide-demonstration");
    // Neither the tap nor the back key may move the guide on or close anything; the target below
    // must still be the demonstrated card.
    game->Tap(kGuideFinger);
    game->Back();
    EXPECT_EQ(GuideTip::Ins()->Target()->Name(), "Image (1)");
    ExpectReadableTip();
}

TEST_F(MainGuidesTest, ALostBossFightEndsItsGuideAndTheChainGoesOnAfterTheDialog) {
    Launch();
    FollowTo("FightBoss");
    game->Tap(kGuideFinger);
    LoseFight();
    game->Wait(3);
    // Checked while the dialog of the lost fight is still open, so the guide has let go before the
    // player answers it.
    ExpectGameIsFree();
    EXPECT_TRUE(Guides().FightBossGuide->IsEnd());

    Tap("GameLoseDialog(Clone)/Content/Bottom/OK");
    // Checks only that these controls turn up, whatever their order and whatever else is visited.
    EXPECT_THAT(Follow(), ::testing::IsSupersetOf({"OneKeyEquip", "GreenButton ", "PageButton"}));
    ExpectChainIsOver();
}

TEST_F(MainGuidesTest, AMissingTargetEndsItsGuideAndTheChainGoesOn) {
    Open();
    // No boss follows this level, so there is no boss button.
    PlayerPrefsAES::SetInt("NowMapLevel", 1005);
    LaunchWithGuides({"FightBOSSGuide", "EquipGuide"});
    // Only the equip guide's controls appear: the boss guide ends without a single tap, and the
    // unchanged level shows that no fight took place.
    EXPECT_EQ(Follow(), kChain[3]);
    EXPECT_EQ(Game().NowMapLevel(), 1005);
    ExpectChainIsOver();
}

TEST_F(MainGuidesTest, ATargetThatTheBackKeyClosesEndsItsGuide) {
    LaunchWithGuides({"CoinGuide", "FightBOSSGuide"});
    FollowTo("GreenIconButton");
    // Closes the dialog that holds the button under the finger, so the guide loses its target
    // midway.
    game->Back();
    EXPECT_TRUE(Guides().coinGuide->IsEnd());
    EXPECT_EQ(Follow(), kChain[2]);
    ExpectChainIsOver();
}

TEST_F(MainGuidesTest, ARestartOfTheClientDuringAPauseGivesInputBack) {
    Launch();
    FollowTo("Buy");
    game->Tap(kGuideFinger);
    // Makes sure that the restart really falls into the pause; otherwise the end of the test would
    // prove nothing.
    ASSERT_FALSE(Input::IsEnabled());
    // Keeps the guides from starting again after the restart, where they could take the input
    // themselves.
    EndTutorials();
    Client::Ins()->RestartGame();
    game->Frames(2);
    Launch();
    ExpectGameIsFree();
}

}  // namespace
}  // namespace twofold
