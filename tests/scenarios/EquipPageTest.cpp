/*
 * Drives the equipment page through taps and compares what it shows with the soldier's attributes
 * and the contents of the bag. Items come from Give or from EquipModule, and always after a
 * launch, since both work on the running game. The tests of single features check the wearing,
 * changing and removal of items, also in a boss fight and across a kill. The tests run in each
 * language measure where text is really drawn, and gather their faults in a list so that one run
 * reports them all.
 */
#include <glm/common.hpp>
#include "battle/GameManager.h"
#include "battle/fighters/Fighter.h"

#include "battle/hud/HUDAttr.h"
#include "battle/hud/HUDBar.h"
#include "battle/modes/GameInfoBase.h"
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/ui/ModTip.h"
#include "screens/dialogs/lottery/GetItemRewardDialog.h"
#include "support/scenarios/EquipmentScenario.h"
#include "support/scenarios/Ink.h"

namespace twofold {
namespace {

using EquipPageTest = EquipmentScenario;

constexpr const char* kEquipBest = "GameBoard(Clone)/Content/EquipPage/Bottom/OneKeyEquip";
constexpr const char* kHelmetSlot = "EquipPage/Content/Slots/Helmet";
constexpr const char* kAttrText = "HUDText_Attr(Clone)";

TEST_F(EquipPageTest, OneTapWearsTheBestThatFitsAndAnotherTakesItOff) {
    LaunchPastTutorials();
    // Health without any equipment, the base for the later comparisons.
    const int bareHealth = Soldier().NowAttr.HP;
    // The bow has by far the largest number but must stay in the bag: the slots are expected to
    // hold the helmet alone.
    Give(kBow, 900);
    Give(kHelmet, 10);
    const int bestID = Give(kHelmet, 50)->ID;
    Tap(kEquipButton);
    Tap(kEquipBest);
    EXPECT_EQ(TextOf(kAttrText), "HP 50");
    EXPECT_EQ(ItemsIn("EquipPage/Content/Slots"), std::vector{bestID});

    Tap(kEquipBest);
    EXPECT_EQ(ItemsIn(kHelmetSlot), std::vector{bestID}) << "a weaker item stays in the bag";
    // An item as good as the worn one does replace it. The IDs tell the two helmets of 50 apart,
    // which their attributes could not.
    const int equalID = Give(kHelmet, 50)->ID;
    Tap(kEquipBest);

    // A kill instead of a quit, so the change must already have been saved when it was made.
    Kill();
    LaunchPastTutorials();
    Tap(kEquipButton);
    EXPECT_EQ(ItemsIn(kHelmetSlot), std::vector{equalID});
    // Worn equipment counts once after loading: 50 above the bare health, not 100.
    EXPECT_EQ(Soldier().NowAttr.HP, bareHealth + 50);
    Tap("EquipPage/Bottom/OneKeyUnEquip");
    EXPECT_EQ(TextOf(kAttrText), "HP -50");
    EXPECT_EQ(Soldier().NowAttr.HP, bareHealth);
    // The bow and the helmets of 10, 50 and 50 are all back in the bag.
    EXPECT_EQ(BagSize(), 4u);
}

TEST_F(EquipPageTest, ASlotIsFilledChangedAndEmptiedThroughItsDialogs) {
    const std::string firstChoice = FirstCell("SelectEquipDialog(Clone)/Content/Inset", "SelectEquipItem");
    LaunchPastTutorials();
    Tap(kEquipButton);
    // Kept for the whole test, as the plus sign's colour tells whether the bag holds something for
    // the slot.
    const Image* plus = game->Require("Helmet/Face/Well/Add").GetComponent<Image>();
    Tap(kHelmetSlot);
    // With nothing that fits, the tap greys the plus sign and opens no dialog.
    EXPECT_TRUE(plus->IsGrey());
    EXPECT_FALSE(IsShown("SelectEquipDialog(Clone)"));

    const auto first = Give(kHelmet, 10);
    Tap(kHelmetSlot);
    EXPECT_FALSE(plus->IsGrey());
    Tap(firstChoice);
    EXPECT_EQ(TextOf("Attributes/HP/Value"), "10");
    // The helmet gives only health, so the row for armor stays hidden.
    EXPECT_FALSE(IsShown("Attributes/Armor"));
    EXPECT_FALSE(IsShown("EquipInfoDialog(Clone)/Content/Bottom/Sell"));
    Tap("Bottom/Equip");
    EXPECT_EQ(Soldier().GetTypeEquip(EquipType::Helmet), first);

    // The slot is filled now, so the same tap leads to the worn item's dialog instead of the
    // choice.
    Tap(kHelmetSlot);
    // The only helmet is being worn, which leaves nothing to change to. The dialog stays open, so
    // the next tap on the same button finds the second helmet.
    Tap("Bottom/Change");
    EXPECT_EQ(Toast(), "Nothing in your bag fits this slot");
    const auto second = Give(kHelmet, 20);
    Tap("Bottom/Change");
    Tap(firstChoice);
    Tap("Bottom/Equip");
    EXPECT_EQ(Soldier().GetTypeEquip(EquipType::Helmet), second);

    Tap(kHelmetSlot);
    Tap("Bottom/UnEquip");
    EXPECT_FALSE(IsShown("EquipInfoDialog(Clone)"));
    // Both helmets are in the bag: the change returned the first, the removal the second.
    EXPECT_EQ(BagSize(), 2u);
}

TEST_F(EquipPageTest, TakingAnItemOffInABossFightLeavesNoHealthAboveTheMaximum) {
    LaunchPastTutorials();
    Give(kHelmet, 400);
    Tap(kEquipButton);
    Tap(kEquipBest);
    ASSERT_TRUE(game->WaitUntil([this] { return IsShown("FightBoss/FightBoss"); }, 300));
    Tap("FightBoss/FightBoss");
    ASSERT_TRUE(game->WaitUntil([] { return GameManager::Ins()->Mode == GameMode::Boss; }));
    // Taken only once the boss fight has begun, so that it is the health of the fighter in this
    // fight.
    const CharacterHealth& health = *GameManager::GameInfo->MyTeam.Members.front()->health;
    // The fight must have touched the health first, so that the removal meets a fighter who is
    // already hurt.
    ASSERT_TRUE(game->WaitUntil([&] { return health.HP < health.MaxHP; }, 30)) << "the boss strikes";
    // The maximum still includes the helmet's 400. With a maximum of 1000 and 990 left, for
    // example, removal must lower the maximum to 600 and the health to 600 at most.
    const int bareHealth = health.MaxHP - 400;

    Tap("EquipPage/Bottom/OneKeyUnEquip");
    EXPECT_EQ(health.MaxHP, bareHealth);
    EXPECT_LE(health.HP, health.MaxHP);
    ASSERT_TRUE(health.hudBar);
    // The bar must aim at the share of the new maximum, not keep the one from before the removal.
    EXPECT_FLOAT_EQ(health.hudBar->TargetHpFillAmount, health.Share());
}

TEST_F(EquipPageTest, TheButtonsDoNothingForAProfessionWithoutAHero) {
    LaunchPastTutorials();
    Give(kHelmet, 10);
    Tap(kEquipButton);
    Tap("EquipPage/Tabs/Knight");
    EXPECT_EQ(Toast(), "This hero has not joined your team yet");
    game->Tap(kEquipBest);
    game->Tap("Slots/HeroInfo");
    EXPECT_EQ(BagSize(), 1u);
    EXPECT_FALSE(IsShown("HeroInfoDialog(Clone)"));

    // The same button works for the soldier, which shows that the silence above came from the
    // missing hero and not from a wrong path.
    Tap("EquipPage/Tabs/Soldier");
    Tap("Slots/HeroInfo");
    EXPECT_EQ(TextOf("Attributes/Attack/Value"), std::to_string(Soldier().NowAttr.Attack));
}

TEST_F(EquipPageTest, ANewBestLevelStopsTheGameUntilItsDialogIsClosed) {
    // Merging two cards of 1006 gives 1007, a level not reached before. The dialog then shows
    // level 7, with the health of row 1006 as the old value and of row 1007 as the new one.
    LaunchWithCards({1006, 1006});
    DragCard(0, 1);
    const auto& rows = Game().HeroDatas;
    EXPECT_EQ(TextOf("Header/Level"), "Lv.7");
    EXPECT_EQ(TextOf("Attributes/HP/Before"), std::to_string(rows.At(1006).BaseAttr.HP));
    EXPECT_EQ(TextOf("Attributes/HP/Value"), std::to_string(rows.At(1007).BaseAttr.HP));
    // The game is held by a time scale of 0, and closing the dialog must set it back to 1.
    EXPECT_EQ(Clock::Scale(), 0);
    Shot("hero-level-up");
    Tap("HeroLvUpDialog(Clone)/Content/OK");
    EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(EquipPageTest, EveryEquipmentScreenFitsInEveryLanguage) {
    for (const char* deviceLanguage : {"en", "zh", "zht", "es", "vi"}) {
        // Each language starts from an empty save, so the bare page and the empty bag can be seen
        // again. The folder is removed at the end of the pass, which is why the game quits before
        // that.
        const TempDir save;
        language = deviceLanguage;
        options.engine.dataDir = save.Path();
        LaunchPastTutorials();
        // Leaves the screen open, for pages and for dialogs whose own buttons are used next.
        const auto look = [&](const std::string& button, const std::string& screen) {
            Tap(button);
            Inspect(screen);
        };
        // The dialog's name serves both for the inspection and, with "(Clone)", for the path of
        // its close button.
        const auto visit = [&](const std::string& button, const std::string& dialog) {
            look(button, dialog);
            Tap(dialog + "(Clone)/Content/Close");
        };
        visit("LeftPage/Bag", "BagDialog");
        visit("GameBoard(Clone)/Badge", "WarriorInfoDialog");
        look(kBagButton, "bag-empty");
        look(kEquipButton, "equip-bare");

        EquipModule& equip = *Client::Ins()->Equip;
        // Items of the lowest and of the highest grade, saved only after the empty screens have
        // been inspected.
        equip.SaveEquips(equip.DropEquips(HeroData::kMaxLevel, 60, 60, 0));
        equip.SaveEquips(equip.DropEquips(HeroData::kMaxLevel, 15, 15, EquipModule::kMaxGrade));
        // Has to come before the best items are put on: an empty slot opens the choice, and a
        // filled one opens the item's dialog, as visited further down.
        visit(kHelmetSlot, "SelectEquipDialog");
        look(kEquipBest, "equip");
        game->Wait(5);
        visit(kHelmetSlot, "EquipInfoDialog");
        visit("Slots/HeroInfo", "HeroInfoDialog");
        Tap(kBagButton);
        look("BagPage/Tabs/Grade3", "bag");

        look("LeftPage/Lottery", "LotteryDialog");
        visit("Panel/Content/Rules", "PrizeRuleDialog");
        // Filled so that both draws from the pot can be made.
        Player().SetPot(5000);
        visit("RewardBoxByPot/Ten", "GetItemRewardDialog");
        look("RewardBoxByPot/Once", "one-prize");
        Quit();
    }
}

class EquipPageEachLanguage : public InEachLanguage<EquipPageTest> {
protected:
    // Where the ornament in the bottom right corner of a nine-slice tile stands, in canvas units; none without one.
    static std::optional<Rect> CornerOrnament(const Image& tile) {
        const Sprite& sprite = *tile.GetSprite();
        const Insets& borders = sprite.Borders();
        const int width = static_cast<int>(sprite.Size().x), height = static_cast<int>(sprite.Size().y);
        // Drawn at its own size, so that one pixel of the bitmap is one pixel of the sprite and
        // the borders can be used as pixel counts.
        const Bitmap pixels = sprite.Rasterize(width, height);
        // In the sprite's pixels from its bottom right corner, y up.
        std::optional<Rect> ornament;
        for (int y = height - static_cast<int>(borders.bottom); y < height; ++y) {
            for (int x = width - static_cast<int>(borders.right); x < width; ++x) {
                const Pixel& pixel = pixels.At(x, y);
                // Only nearly opaque and nearly white pixels count as ornament; the rest of the
                // tile's corner is passed over.
                if (pixel.a < 200 || std::min({pixel.r, pixel.g, pixel.b}) < 250) continue;
                // Bitmap rows run downwards, so y is turned round: the last pixel of the last row
                // covers -1 to 0 across and 0 to 1 up.
                const Rect dot{{static_cast<float>(x - width), static_cast<float>(height - 1 - y)},
                               {static_cast<float>(x + 1 - width), static_cast<float>(height - y)}};
                ornament = ornament ? Rect{glm::min(ornament->min, dot.min), glm::max(ornament->max, dot.max)} : dot;
            }
        }
        if (!ornament) return std::nullopt;
        // As the image draws its borders: a pixel to a unit, less on a tile too small for them.
        const Node& node = *tile.GetNode();
        // A tile 30 units wide with borders of 20 and 20 draws them at 30 / 40 = 0.75 of their
        // size, and the ornament shrinks with them.
        const float scale = std::min(
            {1.0f, node.Size().x / (borders.left + borders.right), node.Size().y / (borders.top + borders.bottom)});
        // With y up, the bottom right corner is the largest x and the smallest y.
        const Vec2 corner(node.LocalRect().max.x, node.LocalRect().min.y);
        return node.WorldTransform().Apply(Rect{corner + ornament->min * scale, corner + ornament->max * scale});
    }

    // The item cards on screen whose level touches the ornament of their corner.
    static std::vector<std::string> LevelsOnOrnaments() {
        constexpr float kClearance = 3;
        std::vector<std::string> faults;
        for (const EquipItem* card : ModMenu::Ins()->GetNode()->GetComponentsInChildren<EquipItem>()) {
            Node& node = *card->GetNode();
            const auto* tile = node.Find("Grade")->GetComponent<Image>();
            const auto level = InkOf(*node.Find("Grade/Level")->GetComponent<Text>());
            const auto ornament = CornerOrnament(*tile);
            // Cards that are hidden, show no level or have a tile without an ornament have nothing
            // to compare.
            if (!card->IsLive() || !node.IsActiveInHierarchy() || !level || !ornament) continue;
            // The ornament is widened by the clearance on every side, so a level that merely comes
            // too close is reported as well.
            if (level->Overlaps({ornament->min - kClearance, ornament->max + kClearance}))
                faults.push_back(tile->GetSprite()->Name() + " " + node.Path());
        }
        return faults;
    }
};

INSTANTIATE_TEST_SUITE_P(EquipPage, EquipPageEachLanguage, kEachLanguage);

// Items of the best grade change six attributes at once, some by large numbers.
TEST_P(EquipPageEachLanguage, AttributeChangesRiseOnTheHeroCardOneAboveTheOther) {
    constexpr float kSmallestReadable = 26;
    constexpr double kShotAfter = 1.2;
    LaunchPastTutorials();
    EquipModule& equip = *Client::Ins()->Equip;
    equip.SaveEquips(equip.DropEquips(HeroData::kMaxLevel, 15, 15, EquipModule::kMaxGrade));
    Tap(kEquipButton);
    // These areas are read once, before the tap, and every frame is compared with them.
    const Rect card = game->Require("EquipPage/Content/Stage").WorldRect();
    const Rect badge = game->Require("Stage/LevelDisc").WorldRect();
    const Rect plate = game->Require("Stage/NamePlate").WorldRect();
    game->Tap(kEquipBest);
    std::set<std::string> seen;
    std::vector<std::string> faults;
    // Five seconds at 60 frames each, checked frame by frame because the texts move; the picture
    // is taken at frame 72.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        game->Frames(1);
        if (frame == static_cast<int>(kShotAfter * 60)) Shot("equip-attributes-" + language);
        std::vector<std::pair<std::string, Rect>> shown;
        for (const HUDAttr* change : ModTip::Ins()->GetNode()->GetComponentsInChildren<HUDAttr>()) {
            const Text& label = *change->GetNode()->GetComponent<Text>();
            const auto ink = InkOf(label);
            if (!change->IsLive() || !ink) continue;
            const std::string& words = label.GetText();
            seen.insert(words);
            const auto fault = [&](std::string_view what) { faults.push_back(fmt::format("{} {}", words, what)); };
            // The overlap equals the ink only when the ink lies wholly inside the card.
            if (ink->Intersection(card) != *ink) fault("leaves the card");
            if (ink->Overlaps(badge)) fault("lies on the level badge");
            if (ink->Overlaps(plate)) fault("lies on the name plate");
            // The size that the layout settled on counts, since that is the one the player reads.
            if (label.Layout().FontSize() < kSmallestReadable) fault("is too small");
            // `shown` holds only the labels handled earlier in this frame, so each pair is
            // compared once.
            for (const auto& [other, otherInk] : shown) {
                if (ink->Overlaps(otherInk)) fault("lies on " + other);
            }
            shown.emplace_back(words, *ink);
        }
    }
    // Without this a run that showed no labels at all would find no faults and pass.
    EXPECT_GE(seen.size(), 6u) << fmt::format("{}", fmt::join(seen, ", "));
    // A fault that lasts many frames is recorded in each; the set reduces it to one entry.
    EXPECT_THAT(std::set(faults.begin(), faults.end()), ::testing::IsEmpty());
}

// Levels of one and two digits on cards of every grade, in a list and in the hero's slots.
TEST_P(EquipPageEachLanguage, ACardsLevelStandsClearOfItsCornerOrnament) {
    LaunchPastTutorials();
    EquipList prizes;
    EquipModule& equip = *Client::Ins()->Equip;
    // Every grade appears with levels 4 and 9, and the highest grade once more with the highest
    // level.
    for (int grade = 0; grade <= EquipModule::kMaxGrade; ++grade) {
        for (const int level : {4, 9}) prizes.push_back(equip.DropEquip(level, grade));
    }
    prizes.push_back(equip.DropEquip(HeroData::kMaxLevel, EquipModule::kMaxGrade));
    // Saved as well as shown, because the second half of the test puts these items on.
    equip.SaveEquips(prizes);
    GetItemRewardDialog::Show(prizes);
    game->Wait(0.5);
    EXPECT_THAT(LevelsOnOrnaments(), ::testing::IsEmpty());
    Shot("item-cards-" + language);
    Tap("GetItemRewardDialog(Clone)/Content/OK");
    Tap(kEquipButton);
    Tap(kEquipBest);
    EXPECT_THAT(LevelsOnOrnaments(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace twofold
