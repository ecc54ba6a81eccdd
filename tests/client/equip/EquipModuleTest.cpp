/*
 * Tests the items from drop to sale: random attributes and grades, specials, saving, wearing,
 * selling and recommending. A dropped item belongs to nobody until SaveEquips takes it, and from
 * then on it is in the bag or worn by a hero. Random results are checked over many draws with a
 * tolerance wide enough to make chance failures rare. Several tests restart and compare the JSON
 * of an item before and after, which covers all its saved fields at once.
 */
#include <limits>
#include <map>
#include <set>

#include "support/client/ClientTest.h"

namespace twofold {
namespace {

using EquipModuleTest = ClientTest;

constexpr int kSword = 1;
constexpr int kBow = 2;
constexpr int kHelmet = 3;
constexpr int kGreatRing = 7;

TEST_F(EquipModuleTest, ACommonDropHasOneOfItsSlotsAttributesNearTheBaseValue) {
    std::set<int> kinds;
    int withAttack = 0;
    for (int drop = 0; drop < 400; ++drop) {
        const auto item = Equip().DropEquip(1, 0);
        kinds.insert(item->Data->ID);
        const Attr& attr = item->BaseAttr;
        if (attr.Attack > 0) {
            ++withAttack;
            EXPECT_NEAR(attr.Attack, 100, 10);
            // Compares the whole struct, so that no other field may have been filled.
            EXPECT_EQ(attr, Attr{.Attack = attr.Attack});
        } else {
            EXPECT_NEAR(attr.HP, 50, 5);
        }
    }
    // An even chance over 400 drops has a standard deviation of 10, so the tolerance spans four of
    // them.
    EXPECT_NEAR(withAttack, 200, 40);
    EXPECT_EQ(kinds.size(), 6u);
    EXPECT_FALSE(kinds.contains(kGreatRing));
}

TEST_F(EquipModuleTest, GradesFollowTheirWeightsWithOneMoreChanceForTheFirst) {
    std::map<int, int> counts;
    for (int draw = 0; draw < 11000; ++draw) ++counts[Equip().DropEquipGrade(3, 4).GradeLevel];
    EXPECT_EQ(counts.size(), 2u);
    // The expected share is 8 of 11; the tolerance is about three standard deviations.
    EXPECT_NEAR(counts[3], 8000, 150);
    // A range in which no grade exists falls back to grade 0.
    EXPECT_EQ(Equip().DropEquipGrade(7, 9).GradeLevel, 0);
}

TEST_F(EquipModuleTest, SpecialsGrowWithTheUncappedLevelOnTheItemOnly) {
    const auto item = Equip().DropEquip(61, 4);
    // The item's own level stops at 50, while its specials are reckoned from the requested 61.
    EXPECT_EQ(item->EquipLevel, 50);
    ASSERT_EQ(item->EquipSpecials.size(), 4u);
    for (const EquipSpecial& special : item->EquipSpecials) {
        EXPECT_EQ(special.ToString(), special.ID == 1 ? "[Fury]Attack 125" : "[Grace]Dodge 67");
    }
    // Growth must work on a copy, or every later drop would start from raised table values.
    EXPECT_EQ(Equip().EquipSpecials[0].BaseAttr.Attack, 5);
}

TEST_F(EquipModuleTest, OnlyTakenAndUnsoldItemsComeBack) {
    const EquipList items = Equip().DropEquips(12, 4, 4, 2);
    // items[3] is listed twice but may enter the bag once, and items[2] is left out.
    Equip().SaveEquips({items[3], items[1], items[0], items[3]});
    EXPECT_EQ(Bag().Bags().size(), 3u);
    EXPECT_TRUE(items[1]->Sell());
    EXPECT_FALSE(items[1]->Sell());
    // It was never taken, so there is nothing to sell.
    EXPECT_FALSE(items[2]->Sell());
    const std::string last = items[3]->ToJson().ToString();

    Restart();
    const EquipList bag = Bag().GetEquipsInBag();
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(bag[0]->ID, 1);
    EXPECT_EQ(bag[1]->ToJson().ToString(), last);
    // Ids go on after the highest one saved, which is 4. Using a lower one again could clash with
    // a stored item.
    EXPECT_EQ(Equip().DropEquip(1, 0)->ID, 5);
}

// A number that is not finite would leave the record unreadable, and with it the whole save.
TEST_F(EquipModuleTest, AnItemWithANumberThatIsNotFiniteIsSavedAsZeroAndStillLoads) {
    const EquipList items = Equip().DropEquips(12, 1, 1, 0);
    items[0]->BaseAttr.AttackRate = std::numeric_limits<float>::quiet_NaN();
    Equip().SaveEquips({items[0]});

    Restart();
    const EquipList bag = Bag().GetEquipsInBag();
    ASSERT_EQ(bag.size(), 1u);
    EXPECT_EQ(bag[0]->BaseAttr.AttackRate, 0);
}

// Enough for the records to be read on several cores.
TEST_F(EquipModuleTest, ALargeBagComesBackWholeAndInIdOrder) {
    constexpr int kItems = 1500;
    EquipList items = Equip().DropEquips(12, kItems, kItems, 0);
    Equip().SaveEquips(items);
    Soldier().Equip(items[700], true);
    EXPECT_TRUE(items[5]->Sell());
    const std::string last = items.back()->ToJson().ToString();
    const EquipType wornType = items[700]->Data->Type;
    const int wornID = items[700]->ID;
    // Lets go of the test's references, so that what follows is checked on items loaded from the
    // save.
    items.clear();
    Restart();

    const EquipList bag = Bag().GetEquipsInBag();
    // One item was sold and one is worn, which leaves 1498 of 1500.
    ASSERT_EQ(bag.size(), static_cast<size_t>(kItems - 2));
    EXPECT_TRUE(std::ranges::is_sorted(bag, {}, &EquipInfo::ID));
    EXPECT_EQ(bag.back()->ToJson().ToString(), last);
    const auto worn = Soldier().GetTypeEquip(wornType);
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->ID, wornID);
}

TEST_F(EquipModuleTest, ASpecialTakesItsNameFromTheTable) {
    JObject saved = Equip().EquipSpecials[0].ToJson();
    saved["Name"] = "Furia";
    EXPECT_EQ(EquipSpecial::FromJson(saved).Name, "Fury");
    saved["ID"] = 99;
    // An id unknown to the table gives an empty name, even though the saved entry carries one.
    EXPECT_EQ(EquipSpecial::FromJson(saved).ToString(), "[]Attack 5");
}

TEST_F(EquipModuleTest, AnItemCanBeSoldAsSoonAsItIsTakenOff) {
    const auto helmet = GiveItem(kHelmet, {});
    Soldier().Equip(helmet, true);
    // A worn item is missing from the unequipped list, and Sell refuses it.
    EXPECT_TRUE(Equip().MyUnEquips().empty());
    EXPECT_FALSE(helmet->Sell());
    Soldier().UnEquip(helmet, true);
    EXPECT_TRUE(helmet->Sell());
    Restart();
    EXPECT_TRUE(Bag().Bags().empty());
}

TEST_F(EquipModuleTest, ABulkSalePaysOnlyForWhatItSold) {
    const EquipList items = {Equip().DropEquip(1, 3), Equip().DropEquip(1, 0), Equip().DropEquip(1, 4),
                             Equip().DropEquip(1, 1)};
    Equip().SaveEquips(items);
    Soldier().Equip(items[2], true);
    // items[0] is paid once although it is named twice, and the worn items[2] pays nothing.
    EXPECT_EQ(Equip().RemoveEquips({items[0], items[0], items[1], items[2]}), 110 + 20);
    EXPECT_EQ(Bag().GetEquipsInBag(), EquipList{items[3]});
}

TEST_F(EquipModuleTest, RecommendsTheFirstBestItemThatFits) {
    // With no items at all there is nothing to recommend.
    EXPECT_FALSE(Equip().CanEquip(MainEquipType::Sword, EquipType::Weapon));
    const auto weak = GiveItem(kSword, {.HP = 29});
    const auto best = GiveItem(kSword, {.Attack = 10});
    const auto equal = GiveItem(kSword, {.HP = 7, .Armor = 10, .AttackRate = 4});
    // Scores highest of the four but does not fit a sword bearer, so it must not be recommended.
    const auto bow = GiveItem(kBow, {.Attack = 99});
    EXPECT_EQ(equal->Score(), 30);
    EXPECT_EQ(Equip().GetRecommondEquipByType(MainEquipType::Sword, EquipType::Weapon), best);
    EXPECT_EQ(Equip().GetRecommondEquipByType(MainEquipType::Sword, EquipType::Ring), nullptr);
    Bag().SortByScore();
    // Sorting runs from high to low, and items of equal score keep their order.
    EXPECT_EQ(Bag().GetEquipsInBag(), (EquipList{bow, best, equal, weak}));
}

}  // namespace
}  // namespace twofold
