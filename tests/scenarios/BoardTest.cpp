/*
 * Plays the main board as a player would, from a first launch through page changes, fights and
 * restarts, and checks what is on the screen. The BoardEachLanguage tests run once for each
 * language and look at layout: the fighters' place, label sizes and texts that touch other shapes.
 * The others drive one feature each, with levels, currencies or timers set directly where playing
 * up to them would take too long.
 */
#include "battle/BoardPort.h"
#include "battle/GameManager.h"
#include "battle/fighters/CharacterFigure.h"
#include "battle/fighters/CharacterHealth.h"
#include "battle/fighters/Fighter.h"
#include "battle/modes/GameInfoBase.h"
#include "client/compose/ComposeModule.h"
#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/skill/SkillInfo.h"
#include "client/skill/SkillModule.h"
#include "drive/ScreenSurvey.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/ui/ModTip.h"
#include "foundation/ui/SimpleScroller.h"
#include "screens/board/GameBoard.h"
#include "screens/pages/skill/SkillItem.h"
#include "screens/widgets/CoinDiamond.h"
#include "screens/widgets/FightBoards.h"
#include "support/scenarios/BoardScenario.h"
#include "support/scenarios/Ink.h"

namespace twofold {
namespace {

using LocalizedUtil::T;
using ::testing::ElementsAre;

class BoardTest : public BoardScenario {
protected:
    // Game seconds between two looks at the fighters; a minute of fighting gives 240 looks.
    static constexpr double kLookInterval = 0.25;

    // Counts the direct children of the tip layer by the name that copies of the effect carry.
    static auto DiamondsInFlight() {
        return std::ranges::count(ModTip::Ins()->GetNode()->Children(), "Eff_Diamond(Clone)", &Node::Name);
    }
};

TEST_F(BoardTest, TheFightMovesUpToMakeRoomForAPage) {
    // Waits two seconds for the view to settle, then measures from the camera, so that a move of
    // either the hero or the camera counts.
    const auto heroHeight = [this] {
        game->Wait(2);
        const Character* hero = GameManager::GameInfo->MyTeam.Members.front();
        return hero->figure->Centre().y - Camera::Main()->GetNode()->Position().y;
    };
    LaunchPastTutorials();
    const float withoutPage = heroHeight();
    Tap(kMergeButton);
    EXPECT_GT(heroHeight(), withoutPage + 1);
}

using BoardEachLanguage = InEachLanguage<BoardTest>;

INSTANTIATE_TEST_SUITE_P(Board, BoardEachLanguage, kEachLanguage);

TEST_P(BoardEachLanguage, TheFightStaysInTheOpenPartOfTheMap) {
    LaunchPastTutorials();
    // Five heroes march in the longest column.
    for (int profession = 2; profession <= 5; ++profession) {
        Game().AddHero(HeroData::IdOf(static_cast<ProfessionType>(profession), 1));
    }
    // Set after the heroes have joined, so that the whole team marches into this map.
    Game().SetNowMapLevel(1002);
    int seen = 0;
    std::vector<std::string> outside;
    // Collects strays instead of failing at the first, so that one run lists all of them with
    // their places.
    const auto watch = [&](double seconds) {
        for (double waited = 0; waited < seconds; waited += kLookInterval) {
            game->Wait(kLookInterval);
            // Behind the fade a new map is laid out.
            if (IsShown("Black")) continue;
            const auto field = BoardPort::Ins()->OpenField();
            // A failed ASSERT leaves only this lambda, and the test goes on with its next step.
            ASSERT_TRUE(field);
            for (const Character* fighter : GameManager::GameInfo->AllCharacters) {
                // Fallen fighters are skipped: they need not stay in view.
                if (!fighter->health->IsAlive()) continue;
                ++seen;
                // The open field is given in screen coordinates, so the figure's centre is brought
                // there before the two are compared.
                const Vec2 at = Camera::Main()->WorldToScreen(fighter->figure->Centre());
                if (!field->Contains(at))
                    outside.push_back(fmt::format("{} at {} {}", fighter->GetNode()->Name(), at.x, at.y));
            }
        }
    };
    Tap(kMergeButton);
    watch(60);
    Inspect("fight-page");
    ASSERT_TRUE(IsShown("FightBoss/FightBoss"));
    Tap("FightBoss/FightBoss");
    watch(4);
    Inspect("fight-boss");
    watch(16);
    while (ModMenu::Ins()->HasDialog()) ModMenu::Ins()->Back(true);
    Tap("Sheet/Hide");
    watch(40);
    Inspect("fight-no-page");
    // Guards against an empty list that means nothing. The four watches make about 480 looks in
    // 120 seconds, so this asks for a little more than one living fighter per look.
    ASSERT_GT(seen, 500);
    // Also a wave that appears ahead of a long team.
    EXPECT_TRUE(outside.empty()) << fmt::format("{} of {}: {}", outside.size(), seen, fmt::join(outside, ", "));
}

// With nothing shown but the board, and with each page; the side buttons' names are long in Vietnamese and Spanish.
TEST_P(BoardEachLanguage, EveryButtonsNameClearsTheButtonsEdges) {
    LaunchPastTutorials();
    // First the bare board, because the pages tapped below change what is shown.
    ExpectLabelsClearTheirButtons();
    Shot("side-buttons-" + language);
    for (const char* page : {kMergeButton, kEquipButton, kSkillButton, kBagButton, kTaskButton}) {
        Tap(page);
        ExpectLabelsClearTheirButtons();
    }
    Shot("page-buttons-" + language);
}

// The sizes that the labels of that name below that node are set in, and which labels have each: "30: A, B; 27: C".
std::vector<std::string> SizesOf(const Node& group, const std::string& name) {
    // Keyed by the exact size, so that labels a fraction apart count as different. The map runs
    // from the smallest size up, which makes the first entry the smallest.
    std::map<float, std::vector<std::string>> sizes;
    for (const Text* label : group.GetComponentsInChildren<Text>()) {
        // Hidden and empty labels are left out: nobody sees their size, and they would spoil a row
        // that looks even.
        if (label->GetNode()->Name() == name && label->IsLive() && !label->GetText().empty())
            sizes[label->Layout().FontSize()].push_back(label->GetText());
    }
    std::vector<std::string> described;
    for (const auto& [size, texts] : sizes) described.push_back(fmt::format("{}: {}", size, fmt::join(texts, ", ")));
    return described;
}

// The skill cards whose name or hint, marks included, lies on the other, leaves the card's inside or touches its
// picture or its buttons.
std::vector<std::string> SkillCardTextsOnOtherShapes() {
    // The rim that texts must keep clear of, taken off all four sides: a card from 0 to 100 leaves
    // 5 to 95.
    constexpr float kCardEdge = 5;
    std::vector<std::string> faults;
    for (const SkillItem* card : Scenes::Find("SkillPage/Content/BG")->GetComponentsInChildren<SkillItem>()) {
        Node& node = *card->GetNode();
        const Rect outer = node.WorldRect();
        const Rect inside{outer.min + kCardEdge, outer.max - kCardEdge};
        const auto name = InkOf(*node.Find("Hero/Name")->GetComponent<Text>());
        const auto hint = InkOf(*node.Find("Hero/Hint")->GetComponent<Text>());
        const auto fault = [&](std::string_view what) { faults.push_back(fmt::format("{} {}", node.Path(), what)); };
        // Without ink there is nothing to compare, and the tests below dereference both values.
        if (!name || !hint) {
            fault("shows no name or no hint");
            continue;
        }
        if (name->Overlaps(*hint)) fault("has its name on its hint");
        for (const auto& [label, ink] : {std::pair("name", *name), std::pair("hint", *hint)}) {
            // The part of the ink inside the card equals the whole ink just when nothing sticks
            // out.
            if (ink.Intersection(inside) != ink) fault(fmt::format("has its {} on its edge", label));
            // The space at the end of "Hero/GreenButton " belongs to the node's name, and Find
            // needs it.
            for (const char* shape : {"Hero/Rank", "Hero/GreenButton ", "Hero/Offer"}) {
                if (ink.Overlaps(node.Find(shape)->WorldRect())) fault(fmt::format("has its {} on {}", label, shape));
            }
        }
    }
    return faults;
}

TEST_P(BoardEachLanguage, TheTextsOfARowOfTabsOrOfAListShareOneSize) {
    // One size, and not one below the least size of the look: a label too long wraps rather than shrink the row.
    const auto expectOneSize = [this](const std::string& path, std::initializer_list<const char*> names) {
        std::vector<std::string> shared;
        for (const char* name : names) {
            const std::vector<std::string> sizes = SizesOf(game->Require(path), name);
            // Fails for several sizes and also for none, so a mistyped name or an empty list
            // cannot pass.
            EXPECT_THAT(sizes, ::testing::SizeIs(1)) << path << " " << name;
            // Cuts the size out of the description: "30: A, B" gives "30". An empty result gives
            // an empty string, which the next line must not turn into a number.
            shared.push_back(sizes.empty() ? "" : sizes.front().substr(0, sizes.front().find(':')));
            if (!sizes.empty()) EXPECT_GE(std::stof(shared.back()), 26) << path << " " << name << ": " << sizes.front();
        }
        return shared;
    };
    // The rows that scroll into view are set in the size of those that were in view.
    const auto expectOneSizeThroughout = [&](const std::string& list, std::initializer_list<const char*> names) {
        // Measured before scrolling, as the size to which the rows further down are held.
        const std::vector<std::string> top = expectOneSize(list, names);
        // Far more than any list is long, so it ends at the last row.
        game->Require(list).GetComponent<SimpleScroller>()->ScrollTo(1e6f);
        game->Wait(0.5);
        EXPECT_EQ(expectOneSize(list, names), top) << list;
        return top;
    };
    LaunchPastTutorials();
    Tap(kBagButton);
    expectOneSize("BottomButtons", {"Label"});
    expectOneSize("BagPage/Tabs", {"Text"});
    Shot("bag-tabs-" + language);
    Tap(kTaskButton);
    expectOneSize("Task/TopToggle", {"Text"});
    expectOneSize("Task/Content/Content", {"Title", "Desc"});
    Tap("TopToggle/Grade1");
    expectOneSizeThroughout("Task/Content/Content", {"Title", "Desc"});
    Tap(kSkillButton);
    // Every profession's skills, the names of the healer's the longest, and with the level's two digits too.
    for (int profession = 2; profession <= 5; ++profession)
        Client::Ins()->Compose->HeroUnlock(static_cast<ProfessionType>(profession));
    for (const int level : {1, SkillModule::MAX_SKILL_LEVEL}) {
        // The levels are set directly on the skill data before the tabs are tapped, so that the
        // cards are filled with them.
        for (const auto& [id, skill] : Client::Ins()->Skill->DicSkillInfos) skill->Level = level;
        for (const char* profession : {"Soldier", "Arrow", "Magic", "Pastor", "Knight"}) {
            SCOPED_TRACE(fmt::format("{} at level {}", profession, level));
            Tap(std::string("SkillPage/Tabs/") + profession);
            expectOneSize("SkillPage/Content/BG", {"Name", "Hint"});
            EXPECT_THAT(SkillCardTextsOnOtherShapes(), ::testing::IsEmpty());
            ExpectNoTextSpills();
            if (std::string_view(profession) == "Pastor") Shot(fmt::format("skills-{}-{}", level, language));
        }
    }
    Tap("RightPage/Daily");
    Shot("daily-" + language);
    // Holds the sizes of Desc, Goal and Text in that order, so front() below is the size of the
    // task descriptions.
    const auto activities =
        expectOneSizeThroughout("DailyActivityDialog(Clone)/Content/Tasks/List", {"Desc", "Goal", "Text"});
    // A long task takes two lines rather than shrink every other below the least size of the look.
    EXPECT_GE(std::stof(activities.front()), 26);
    Shot("daily-end-" + language);
    Tap("DailyActivityDialog(Clone)/Content/Close");
    Tap("Top/Settings");
    expectOneSize("SettingDialog(Clone)", {"Name"});
}

TEST_F(BoardTest, FromAFreshSavePastTheFirstBossAndThroughARestart) {
    LaunchPastTutorials();
    Shot("board-closed");
    EXPECT_EQ(TextOf("Map/Last"), "0");
    EXPECT_EQ(TextOf("Map/Now"), "1");
    Tap("OpenHint/Open");
    // Enough for the two cards bought below. The limit of 300 seconds leaves the fight time to
    // earn the gold.
    ASSERT_TRUE(game->WaitUntil([] { return Player().Coin() >= 200; }, 300));
    Tap(kBuy);
    Tap(kBuy);
    // Card 1 dropped on card 0 merges with it to level 2. Its own place stays empty, as the 0 in
    // the middle shows, and the third card is untouched.
    DragCard(1, 0);
    EXPECT_THAT(Grid(), ElementsAre(2, 0, 1));

    ASSERT_TRUE(game->WaitUntil([this] { return IsShown("FightBoss/FightBoss"); }, 300));
    Shot("board-boss");
    Tap("FightBoss/FightBoss");
    EXPECT_FALSE(IsShown("LeftPage/PVE"));
    // The boss stands at level 1004, so any higher level means that he is beaten.
    ASSERT_TRUE(game->WaitUntil([] { return Game().NowMapLevel() > 1004; }, 300));
    game->Wait(1);
    Tap("GameWinDialog(Clone)/Content/Bottom/OK");
    ASSERT_TRUE(game->WaitUntil([this] { return IsShown("LeftPage/PVE"); }));
    // Read right before the kill. The same sum after the restart shows that the save does not
    // depend on an orderly quit.
    const double coins = Player().Coin();
    Kill();

    Open();
    ASSERT_TRUE(game->WaitUntil([this] { return IsShown("Game"); }));
    // Compared as soon as the game appears, before new fights can earn more.
    EXPECT_EQ(Player().Coin(), coins);
    LaunchPastTutorials();
    Tap(kMergeButton);
    // The gap at the second place is gone after loading: the cards close up.
    EXPECT_THAT(Grid(), ElementsAre(2, 1));
    EXPECT_EQ(Game().HeroInfos.at(0)->Level, 2);
    EXPECT_EQ(TextOf("Map/Now"), "5");
    EXPECT_TRUE(IsShown("Map/Last/Boss"));
}

TEST_F(BoardTest, PageButtonsSlideOnePageIn) {
    LaunchPastTutorials();
    const std::pair<const char*, const char*> pages[] = {{"PageButton", "Task"},
                                                         {"PageButton (1)", "BagPage"},
                                                         {"PageButton (2)", "ComposePage"},
                                                         {"PageButton (3)", "EquipPage"},
                                                         {"PageButton (4)", "SkillPage"}};
    // Takes the one page that should be in view, or an empty string for the bare board, and checks
    // all five pages, so that a page left behind is noticed too.
    const auto expectOnly = [&](const std::string& shown) {
        for (const auto& [button, page] : pages) {
            const Node& node = game->Require(std::string("GameBoard(Clone)/Content/") + page);
            // Positions are compared exactly, so this holds only once the slide has come to its
            // end.
            EXPECT_EQ(node.Position() == game->Require("Content/Shown").Position(), page == shown) << page;
            EXPECT_EQ(IsShown(std::string("BottomButtons/") + button + "/Chosen"), page == shown) << page;
        }
        EXPECT_EQ(IsShown("OpenHint"), shown.empty());
    };
    // In pixels from the bottom, so that a raise that cannot be seen fails.
    const auto buttonsHeight = [this] { return ScreenCenterOf(game->Require("BottomButtons/PageButton")).y; };
    expectOnly("");
    const float idle = buttonsHeight();
    for (const auto& [button, page] : pages) {
        Tap(std::string("BottomButtons/") + button);
        expectOnly(page);
        EXPECT_GE(idle - buttonsHeight(), 10) << "the page buttons stand higher while no page is shown";
    }
    Tap("Sheet/Hide");
    expectOnly("");
    // The buttons must return to the same height, not merely to a higher one.
    EXPECT_FLOAT_EQ(buttonsHeight(), idle);
}

TEST_F(BoardTest, ClosedModesSayWhatOpensThem) {
    LaunchPastTutorials();
    // 1009 and 1010 are the two sides of the step at which the dungeon's button changes its
    // message. The other two buttons are tapped at 1010.
    Game().SetNowMapLevel(1009);
    Tap("LeftPage/PVE");
    EXPECT_EQ(Toast(), T("UI_GAMEBOARD_BTNPVE_1", "\n"));
    Game().SetNowMapLevel(1010);
    Tap("LeftPage/PVE");
    EXPECT_EQ(Toast(), T("UI_GAMEBOARD_BTNPVE_2", "\n"));
    Tap("LeftPage/PVP");
    EXPECT_EQ(Toast(), T("UI_GAMEBOARD_BTNPVE"));
    Tap("LeftPage/Transfer");
    EXPECT_EQ(Toast(), T("NO_HERO_LEVEL_TO_TEN"));
}

TEST_F(BoardTest, TheBackKeyOnTheBareBoardAsksTheHostToQuit) {
    LaunchPastTutorials();
    // No page or dialog is open to take the key, so it reaches the host.
    game->Back();
    game->Wait(0.5);
    EXPECT_TRUE(IsShown("Host/Quit"));
}

TEST_F(BoardTest, ABoostsButtonCountsDownAndThenShowsItsName) {
    LaunchPastTutorials();
    // Parts of a second are dropped, not rounded: 65.5 seconds show as 01:05.
    Game().SetDoubleCoinTime(65.5f);
    game->Frames();
    EXPECT_EQ(TextOf("RightPage/DoubleCoin"), "01:05");
    Game().SetDoubleCoinTime(0.5f);
    game->Wait(1);
    EXPECT_EQ(TextOf("RightPage/DoubleCoin"), "Gold x3");
}

TEST_F(BoardTest, IconsFlyForASecondAndNoneOutlastsTheWallet) {
    LaunchPastTutorials();
    // The last argument is the number of icons, not the amount: 500 diamonds fly as 30 icons.
    CoinDiamond::Ins()->GetCurrencyEff({}, CurrencyType::Diamond, 500, 30);
    // Looks at 0.9 and 1.1 seconds, just before and just after the end of the flight.
    game->Wait(0.9);
    EXPECT_EQ(DiamondsInFlight(), 30);
    game->Wait(0.2);
    EXPECT_EQ(DiamondsInFlight(), 0);

    // One burst starts before the dungeon's overlay is shown and one after. Neither may leave
    // icons, although their second is far from over.
    CoinDiamond::Ins()->GetCurrencyEff({}, CurrencyType::Diamond, 5, 10);
    PVEFightBoard::Show();
    CoinDiamond::Ins()->GetCurrencyEff({}, CurrencyType::Diamond, 5, 10);
    Player().SetDiamond(77);
    game->Frames();
    EXPECT_EQ(DiamondsInFlight(), 0);
    Shot("fight-dungeon");
    GameBoard::ReturnTo();
    // The balance was changed while the overlay was up, so the wallet has to show the new value
    // when the board returns.
    EXPECT_EQ(TextOf("CoinDiamond/Diamond"), "77");
}

TEST_F(BoardTest, TheLadderOverlayIntroducesTheTeams) {
    LaunchPastTutorials();
    GameManager::Ins()->EnterPVP();
    PVPFightBoard::Show();
    // Looks at 1.1, 2.1 and 4.3 seconds after the overlay is shown: names first, then the "Vs",
    // then neither in the way of the fight.
    game->Wait(1.1);
    EXPECT_EQ(TextOf("PVPFightBoard(Clone)/Hero/Name"), Player().Name());
    EXPECT_FALSE(IsShown("PVPFightBoard(Clone)/Vs"));
    game->Wait(1);
    EXPECT_TRUE(IsShown("PVPFightBoard(Clone)/Vs"));
    Shot("fight-ladder");
    game->Wait(2.2);
    EXPECT_FALSE(IsShown("PVPFightBoard(Clone)/Vs"));
}

TEST_F(BoardTest, FitsEveryLanguageAndShapeOfScreen) {
    // Pairs languages with shapes instead of trying all combinations: a common phone, a very tall
    // one and a screen wider than high.
    const std::pair<const char*, Cell> devices[] = {
        {"en", {540, 960}}, {"es", {1080, 2520}}, {"vi", {1600, 1200}}, {"zh", {540, 960}}, {"zht", {540, 960}}};
    for (const auto& [deviceLanguage, size] : devices) {
        // Language and screen size are set before the launch, which starts the game with them.
        language = deviceLanguage;
        options.screenSize = size;
        LaunchWithCards({1042, 1031, 1020, 1012, 1007, 1004, 1001, 1001});
        // Long amounts, so that the wallet is checked at its widest.
        Player().SetCoin(888880000);
        Player().SetDiamond(88888);
        GameBoard::Ins()->ShowFightBoss(true);
        game->Wait(2);
        Inspect("board");
        for (const char* tab : {"Arrow", "Magic", "Pastor", "Knight"}) {
            Tap(std::string("ComposePage/Tabs/") + tab);
            ExpectNoTextSpills();
        }
        // Ends this game before the next round launches one with another language and size.
        Quit();
    }
}

}  // namespace
}  // namespace twofold
