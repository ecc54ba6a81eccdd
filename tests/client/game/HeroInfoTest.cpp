/*
 * Tests a single hero: worn items, transfer paths, skills, level limits and the saved form.
 * NowAttr is derived from the base values, the items with their specials, and the paths, and
 * CalcAttr works it out anew. Items and heroes refer to each other, so equipping has to keep the
 * hero's slot, the item's Hero link and the bag in step.
 */
#include "support/client/ClientTest.h"

namespace twofold {
namespace {

using HeroInfoTest = ClientTest;

constexpr int kHelmet = 3;

std::shared_ptr<TransferInfo> Path(int type, int level) {
    // Experience grows with the square of the level, so level 3 needs 90 and level 5 needs 250.
    return std::make_shared<TransferInfo>(ProfessionType::Soldier, type, 10 * level * level);
}

TEST_F(HeroInfoTest, AWornItemAndItsSpecialsCountAlsoAfterARestart) {
    const auto helmet = GiveItem(kHelmet, {.Attack = 10});
    helmet->EquipSpecials.push_back({.ID = 1, .Name = "", .BaseAttr = {.Attack = 5}, .ExtraAttr = {.Dodge = 7}});
    Soldier().Equip(helmet, true);
    const int id = helmet->ID;
    Restart();
    // An extra call after loading must not count the item twice.
    Soldier().CalcAttr();
    // 100 of the hero, 10 of the helmet and 5 of its special.
    EXPECT_EQ(Soldier().NowAttr.Attack, 115);
    EXPECT_EQ(Soldier().ExtraAttr.Dodge, 7);
    EXPECT_EQ(Soldier().GetTypeEquip(EquipType::Helmet), Equip().GetEquipByID(id));
    EXPECT_EQ(Equip().GetEquipByID(id)->Hero.lock().get(), &Soldier());
    EXPECT_TRUE(Bag().Bags().empty());
}

TEST_F(HeroInfoTest, AReplacedItemGoesBackToTheBag) {
    const auto first = GiveItem(kHelmet, {.Attack = 10});
    const auto second = GiveItem(kHelmet, {.Attack = 20});
    Soldier().Equip(first, true);
    EventCounter changes(GameModule::HeroInfoChanged);
    Soldier().Equip(second, true);
    // This item was already replaced, so the call must neither touch the new one nor raise the
    // event.
    Soldier().UnEquip(first, true);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(changes.lastArgs.Get<std::shared_ptr<HeroInfo>>(0).get(), &Soldier());
    // The event carries the values from before the change, 100 + 10, so that a listener can show
    // the difference.
    EXPECT_EQ(changes.lastArgs.Get<Attr>(1).Attack, 110);
    EXPECT_EQ(Soldier().NowAttr.Attack, 120);
    EXPECT_EQ(Bag().GetEquipsInBag(), EquipList{first});
    EXPECT_TRUE(first->Hero.expired());
}

TEST_F(HeroInfoTest, AnItemHasOneWearer) {
    Game().AddHero(2001);
    const auto helmet = GiveItem(kHelmet, {.Attack = 10});
    Soldier().Equip(helmet, true);
    Soldier().Equip(helmet, true);
    // Equipping the item already worn must not send it back to the bag as if it had been replaced.
    EXPECT_FALSE(helmet->IsInBag());
    Game().HeroInfos[1]->Equip(helmet, true);
    // Taking the item for another hero empties the first one's slot and lowers its attack back to
    // 100.
    EXPECT_FALSE(Soldier().IsEquipped(EquipType::Helmet));
    EXPECT_EQ(Soldier().NowAttr.Attack, 100);
    EXPECT_FALSE(helmet->IsInBag());
}

TEST_F(HeroInfoTest, TransferBonusesUnlockByLevelAndCompound) {
    const struct {
        int level, attack, skillParam;
    } cases[] = {{0, 100, 110}, {2, 110, 110}, {3, 121, 110}, {5, 121, 132}};
    for (const auto& expected : cases) {
        Soldier().transferInfos[0] = Path(1, expected.level);
        Soldier().CalcAttr();
        // Called twice to show that bonuses do not pile up on repeated calls.
        Soldier().CalcAttr();
        EXPECT_EQ(Soldier().NowAttr.Attack, expected.attack) << expected.level;
        EXPECT_EQ(Soldier().SkillInfos()[0]->AttackParam(), expected.skillParam) << expected.level;
        // A path of type 1 leaves the second skill alone.
        EXPECT_EQ(Soldier().SkillInfos()[1]->TransferSkillValue, 0);
    }
}

TEST_F(HeroInfoTest, AnOpponentHasSkillsOfItsOwn) {
    HeroInfo opponent(1, Soldier().Data, true);
    // Both heroes share the same Data, so skill levels must be kept per hero.
    opponent.SkillInfos()[0]->Level = 9;
    EXPECT_EQ(Soldier().SkillInfos()[0]->Level, 1);
}

TEST_F(HeroInfoTest, TheTopLevelIsFinal) {
    EventCounter changes(GameModule::HeroInfoChanged);
    HeroInfo hero(1050);
    hero.HeroLvUp();
    EXPECT_EQ(hero.HeroID(), 1050);
    EXPECT_EQ(hero.HeroInfoID(), 1001);
    // Nothing changed at the top level, so no event is raised.
    EXPECT_EQ(changes.count, 0);
}

TEST_F(HeroInfoTest, PathOrderAndEmptySlotsSurviveARestart) {
    Soldier().transferInfos[0] = Path(2, 0);
    Soldier().transferInfos[0]->AddExp();
    Restart();
    ASSERT_TRUE(Soldier().transferInfos[0]);
    // Slot 0 holds path 2, so the type has to be saved with the slot and cannot be told from its
    // position.
    EXPECT_EQ(Soldier().transferInfos[0]->TransferType, 2);
    EXPECT_EQ(Soldier().transferInfos[0]->Exp(), 10);
    EXPECT_FALSE(Soldier().transferInfos[1]);
}

TEST_F(HeroInfoTest, AnEntryThatNamesNoPathsHasBoth) {
    JObject entry = Soldier().ToJson();
    entry.Remove("TransferTypes");
    entry["Transfers"] = JArray{40};
    const auto paths = HeroInfo::FromJson(entry)->transferInfos;
    // Without type names the position decides: slot 0 is path 1 with the saved 40, and slot 1 is
    // path 2, starting at 0 as the array has no second value.
    EXPECT_EQ(std::pair(paths[0]->TransferType, paths[0]->Exp()), std::pair(1, 40));
    EXPECT_EQ(std::pair(paths[1]->TransferType, paths[1]->Exp()), std::pair(2, 0));
}

}  // namespace
}  // namespace twofold
