/*
 * Checks the game's own data tables against what the client needs from them. One test reloads them
 * in each language and compares numbers and descriptions; the other looks up the picture that each
 * kind of row names in its atlas.
 */
#include <set>

#include "client/pve/PVEModule.h"
#include "client/pvp/PVPModule.h"
#include "client/tasks/TaskModule.h"
#include "foundation/util/Atlas.h"
#include "support/client/ClientTest.h"

namespace twofold {
namespace {

class ShippedTablesTest : public ClientTest {
protected:
    ShippedTablesTest() { shippedTables = true; }
};

TEST_F(ShippedTablesTest, LoadInEveryLanguageWithTheSameNumbers) {
    // Taken in the language the fixture starts with, as the measure for all five.
    const float cooldown = Skill().DicSkillInfos.at(101)->CDTime();
    const float bossFactor = Game().MapDatas.At(1004).AttackParam;
    std::set<std::string> descriptions;
    using enum LanguageEnum;
    for (const LanguageEnum next : {en, zh, zht, es, vi}) {
        SCOPED_TRACE(LanguageName(next));
        // Set before the restart, which loads the tables again in that language.
        language = next;
        Restart();
        EXPECT_EQ(Skill().DicSkillInfos.at(101)->CDTime(), cooldown);
        EXPECT_EQ(Game().MapDatas.At(1004).AttackParam, bossFactor);
        // A set keeps equal texts only once, so five entries at the end prove that all five
        // languages differ.
        descriptions.insert(Skill().DicSkillInfos.at(101)->SkillInfoDes(1));

        // A description shows no parameter that its skill lacks, and a hero's shows all that it has.
        constexpr int kFirstEnemySkill = 600;
        for (const SkillData& skill : Game().SkillDatas) {
            int slot = 1;
            // The order matters: the first list belongs to #1 in the text, the last to #4.
            for (const auto* values : {&skill.AttackParam, &skill.Param1, &skill.Param2, &skill.Param3}) {
                const bool shown = skill.Description.find("#" + std::to_string(slot++)) != std::string::npos;
                // Below 600 the two have to agree both ways. From 600 on, a mark without values
                // still fails, but values without a mark are accepted.
                if (skill.ID < kFirstEnemySkill || shown) EXPECT_EQ(shown, !values->empty()) << skill.Description;
            }
        }
    }
    EXPECT_EQ(descriptions.size(), 5u);
}

TEST_F(ShippedTablesTest, EveryRowFindsItsPicture) {
    const auto expectSprite = [](const Atlas* atlas, const std::string& name) {
        // Prints the name, as the loops below check many rows through this one line.
        EXPECT_TRUE(atlas->GetSprite(name)) << name;
    };
    for (const EquipData& kind : Equip().EquipDatas) expectSprite(Player().EquipAtlas(), std::to_string(kind.ID));
    for (const TransferData& level : Client::Ins()->Transfer->TransferDatas)
        expectSprite(Player().CommonAtlas(), level.Icon);
    for (const PVPRankData& team : PVP().PvpRankDatas)
        expectSprite(Player().CommonAtlas(), "Flag_" + std::to_string(team.FlagIndex));
    for (const auto* tasks : {&Task().MainTaskDatas, &Task().DailyTaskDatas}) {
        for (const TaskData& task : *tasks) expectSprite(Player().TaskAtlas(), std::to_string(task.Icon));
    }
    for (const HeroData& hero : Game().HeroDatas) {
        // Only the level 1 rows of heroes are looked up, so the rows for higher levels need no
        // picture under their own ID.
        if (hero.Type != HeroType::Hero || hero.Lv > 1) continue;
        expectSprite(Player().HeroAtlas(), std::to_string(hero.ID));
        for (const int skill : hero.Skills) expectSprite(Player().SkillAtlas(), std::to_string(skill));
    }
    for (const PVEMapData& level : PVE().PVEMapDatas) {
        for (const char* picture : {"PVEBG", "PVETitle", "PVETop"})
            expectSprite(Player().PVEAtlas(), picture + std::to_string(level.MapID));
        // The boss is looked up by its ID with "_0" added, so 7 would need a sprite called "7_0".
        expectSprite(Player().CharacterAtlas(), std::to_string(level.BossID) + "_0");
    }
}

}  // namespace
}  // namespace twofold
