/*
 * Checks when the guides for the lottery, dungeon and ladder start, which controls they lead
 * through and what holds them back. Most tests write a save with Prepare, which ends by quitting,
 * and then launch again with the names of the guides that are still to come. Follow goes along
 * with a guide and gives the controls it pointed at, so the expected lists are in order. Between
 * guides the game must be free, which shows that none started early or stayed behind.
 */
#include "battle/GameManager.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/json/Json.h"
#include "foundation/ui/ModMenu.h"
#include "support/scenarios/GuideScenario.h"

namespace twofold {
namespace {

using ::testing::ElementsAre;

class FeatureGuidesTest : public GuideScenario {
protected:
    // Saves a team of that many heroes of one level, standing at a level of the campaign.
    void Prepare(int heroes, int heroLevel, int mapLevel) {
        LaunchPastTutorials();
        // The soldier starts at level 1 and is raised one level at a time; for level 1 the loop
        // does nothing.
        for (int level = 2; level <= heroLevel; ++level) {
            Game().CheckHeroLvUp(HeroData::IdOf(ProfessionType::Soldier, level), ProfessionType::Soldier);
        }
        // The soldier is profession 1 and already in the team, so five heroes means adding
        // professions 2 to 5.
        for (int profession = 2; profession <= heroes; ++profession) {
            Game().AddHero(HeroData::IdOf(static_cast<ProfessionType>(profession), heroLevel));
        }
        Game().SetNowMapLevel(mapLevel);
        Quit();
    }

    void LaunchUntilQuiet(const Names& toCome) {
        LaunchWithGuides(toCome);
        game->Wait(2);
        // A dialog left open by the launch would keep the game from being free, so it is closed
        // first.
        if (ModMenu::Ins()->HasDialog()) ModMenu::Ins()->Back(true);
        ExpectGameIsFree();
    }
};

class EachLanguage : public FeatureGuidesTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Set in the constructor, ahead of any launch in the test body.
    EachLanguage() { language = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(FeatureGuides, EachLanguage, ::testing::Values("en", "zh", "zht", "es", "vi"));

TEST_P(EachLanguage, TheLotteryGivesDiamondsAndTenDrawsWithoutAVideo) {
    LaunchUntilQuiet({"PrizeGuide"});
    const int diamonds = Player().Diamond();
    Tap("LeftPage/Lottery");
    EXPECT_THAT(Follow("lottery-" + language), ElementsAre("BlueIconButton", "BlueIconButton (1)"));
    EXPECT_GT(Player().Diamond(), diamonds);
    EXPECT_FALSE(IsShown("Host/Video"));
    EXPECT_TRUE(Guides().PrizeGuide->IsEnd());
    ExpectGameIsFree();
    EXPECT_TRUE(IsShown("DiamondBox/BlueIconButton/Face/Line/Icon"));
}

TEST_P(EachLanguage, TheDungeonGuideLeadsThroughAFightAndItsCards) {
    Prepare(5, 10, 1010);
    LaunchWithGuides({"PVEGuide"});
    EXPECT_THAT(Follow("dungeon-" + language), ElementsAre("PVE", "RedButton", "PVERewardItem", "PVERewardItem (1)",
                                                           "PVERewardItem (2)", "GreenIconButton"));
    EXPECT_TRUE(Guides().PveGuide->IsEnd());
    ExpectGameIsFree();
    EXPECT_TRUE(game->WaitUntil([] { return GameManager::Ins()->Mode == GameMode::Normal; }));
}

TEST_F(FeatureGuidesTest, TheDungeonGuideDoesNotCloseADialogUnderItsVideo) {
    // The team is ready but the campaign level is too low, so the guide stays away until the test
    // raises it.
    Prepare(5, 10, 1001);
    LaunchUntilQuiet({"PVEGuide"});
    Tap("RightPage/DoubleCoin");
    Tap("Bottom/GreenIconButton");
    // Raised while the video is still on screen, which makes the guide due at the worst moment.
    Game().SetNowMapLevel(1010);
    Guides().PveGuide->CheckGuide();
    ASSERT_TRUE(game->WaitUntil([this] { return !IsShown("Host/Video"); }));
    game->Frames(2);
    // The reward arrived, so the dialog that waited for the video was still there to grant it.
    EXPECT_GT(Game().DoubleCoinTime(), 0);
}

TEST_P(EachLanguage, TheFifthHeroStartsTheLadderGuideAndALossShowsTheBuff) {
    Prepare(3, 1, 1001);
    LaunchUntilQuiet({"PVPGuide", "PVPLoseGuide"});
    // The fourth hero changes nothing; only the fifth starts the guide.
    Game().AddHero(HeroData::IdOf(ProfessionType::Pastor, 1));
    ExpectGameIsFree();
    Game().AddHero(HeroData::IdOf(ProfessionType::Knight, 1));
    EXPECT_THAT(Follow("ladder-" + language), ElementsAre("PVP", "StartMatch"));
    ExpectGameIsFree();

    game->Wait(2);
    ASSERT_EQ(GameManager::Ins()->Mode, GameMode::Pvp);
    LoseFight();
    ASSERT_TRUE(game->WaitUntil([this] { return IsShown("PVPLoseDialog(Clone)"); }));
    // The loss must have been saved by now, since the guide that answers it is expected after the
    // next launch.
    Kill();

    LaunchUntilQuiet({"PVPLoseGuide"});
    Tap("LeftPage/PVP");
    game->Wait(1);
    Shot("ladder-buff-" + language);
    game->Tap(kGuideFinger);
    EXPECT_EQ(GuideTip::Ins()->Target()->Name(), "GetBuff");
    ExpectReadableTip();
    // Nothing more is tapped: the guide must finish by itself in this time.
    game->Wait(1.2);
    ExpectGameIsFree();
    EXPECT_FALSE(IsShown("Host/Video"));
    EXPECT_TRUE(Guides().PVPLoseGuide->IsEnd());
}

TEST_F(FeatureGuidesTest, TheLotteryGuideResumesAtItsSecondTip) {
    Open();
    // Step 1 means that the first tip is done, so only the second of the two buttons is pointed
    // at.
    PlayerPrefsAES::SetInt("PrizeGuideStep", 1);
    LaunchUntilQuiet({"PrizeGuide"});
    Tap("LeftPage/Lottery");
    EXPECT_THAT(Follow(), ElementsAre("BlueIconButton (1)"));
}

TEST_F(FeatureGuidesTest, TheDungeonGuideWaitsForAFullTeamAndItsLevel) {
    // One condition is missing at a time: first the level is reached with four heroes, then the
    // team is full at level 1009, one short.
    Prepare(4, 1, 1010);
    LaunchUntilQuiet({"PVEGuide"});
    Game().AddHero(HeroData::IdOf(ProfessionType::Knight, 1));
    Game().SetNowMapLevel(1009);
    Guides().PveGuide->CheckGuide();
    ExpectGameIsFree();

    // An ordinary dialog does not hold the guide back; it is closed when the guide starts, unlike
    // one that lies under a video.
    Tap("Coin/Add");
    Game().SetNowMapLevel(1010);
    Guides().PveGuide->CheckGuide();
    EXPECT_TRUE(Guides().IsGuiding());
    EXPECT_FALSE(ModMenu::Ins()->HasDialog());
}

TEST_F(FeatureGuidesTest, ALostDungeonFightEndsItsGuide) {
    Prepare(5, 1, 1010);
    LaunchWithGuides({"PVEGuide"});
    FollowTo("RedButton");
    game->Tap(kGuideFinger);
    LoseFight();
    // No tip may follow a lost fight, so there are no steps left to take.
    EXPECT_EQ(FollowGuides(*game), 0);
    EXPECT_TRUE(IsShown("PVELoseDialog(Clone)"));
    EXPECT_TRUE(Guides().PveGuide->IsEnd());
    ExpectGameIsFree();
}

TEST_F(FeatureGuidesTest, TheLadderGuideWaitsOutTheLevelUpDialogAndABossFight) {
    Prepare(5, 4, 1003);
    Open();
    // Two cards of the team's best level, so that merging them gives 1005 and opens the level-up
    // dialog.
    PlayerPrefsAES::SetString("listHeroInfos", JObject{{"Value", JArray{1004, 1004}}}.ToString());
    LaunchUntilQuiet({"PVPGuide"});
    Tap(kMergeButton);
    game->Drag("ComposePage/Content/Image (1)", "ComposePage/Content/Image");
    ASSERT_TRUE(IsShown("HeroLvUpDialog(Clone)"));
    ExpectGameIsFree();
    // Fired by hand to give the guide a chance to start while the dialog is open; the same is done
    // in the boss fight.
    GameModule::HeroInfoChanged.Trigger();
    ExpectGameIsFree();
    ModMenu::Ins()->Back(true);

    GameManager::Ins()->FightBoss();
    GameModule::HeroInfoChanged.Trigger();
    ExpectGameIsFree();

    // Back in the normal mode with no dialog, the same event now starts the guide.
    GameManager::Ins()->CreateGame(GameMode::Normal);
    GameModule::HeroInfoChanged.Trigger();
    EXPECT_THAT(Follow(), ElementsAre("PVP", "StartMatch"));
}

}  // namespace
}  // namespace twofold
