/*
 * Runs over the game's data tables and checks that the battle content they name can be built and
 * played. The first test creates a fighter from each first-level hero row and compares the prefabs
 * it carries with those its skill rows name. The second casts every skill row in one running
 * fight, from the same caster at the same foe, and waits for each cast to end before the next
 * begins.
 */
#include <set>

#include "battle/fighters/Enemy.h"
#include "battle/fighters/Hero.h"
#include "battle/skills/SkillBase.h"
#include "client/skill/SkillInfo.h"
#include "engine/assets/Assets.h"
#include "support/battle/BattleTest.h"

namespace twofold {
namespace {

using BattleContent = BattleTest;

TEST_F(BattleContent, EveryFighterCanHurtAndCastsTheSkillsThatItsRowNames) {
    Start({1001});
    for (const HeroData& row : Rules().Game->HeroDatas) {
        if (row.Lv > 1) continue;
        SCOPED_TRACE(row.ID);
        const auto info = std::make_shared<HeroInfo>(row.ID);
        const CharacterCom* marker = nullptr;
        if (row.Type == HeroType::Hero) {
            marker = Hero::CreateHero(info);
        } else {
            marker = Enemy::CreateEnemy(info);
        }
        ASSERT_TRUE(marker);
        const Character& fighter = marker->C();
        const TemplatePtr& shot = fighter.attack->AttackSkill.SkillPrefab;
        // Comparing the two flags for inequality demands exactly one of them: having both fails
        // just as having neither does.
        EXPECT_NE(fighter.attack->Weapon != nullptr, shot != nullptr) << "needs either a weapon or a shot";

        std::vector<TemplatePtr> carried;
        if (shot) carried.push_back(shot);
        for (const Skill& skill : fighter.skill->Skills) {
            // The shot, if there is one, takes index 0 and pushes the skills up by one. A fighter
            // with a shot numbers its skills from 1, one with a weapon from 0.
            EXPECT_EQ(skill.SkillIndex, std::ssize(carried));
            carried.push_back(skill.SkillPrefab);
        }
        std::vector<TemplatePtr> named;
        for (const auto& skill : info->SkillInfos()) named.push_back(Assets::Load<Template>(skill->SkillData->Prefab));
        // Compares the order too, so a prefab in the wrong slot fails even if all of them are
        // there.
        EXPECT_EQ(carried, named);
    }
}

TEST_F(BattleContent, EverySkillPlaysOutWithASoundOfItsOwn) {
    Start({1020}, 1043);
    AwaitWave();
    Freeze();
    Ally().attack->AttackTarget = &Foe();
    std::set<int> sounds;
    for (const SkillData& row : Rules().Game->SkillDatas) {
        SCOPED_TRACE(row.ID);
        // Topped up before every cast, so that the damage of many skills does not add up and kill
        // the target halfway through the table.
        for (Character* foe : Fight().EnemyTeam.Members) foe->health->SetHP(1'000'000);
        const SkillBase& cast = *SkillBase::Spawn(Assets::Require<Template>(row.Prefab),
                                                  {&Ally(), &Foe(), std::make_shared<SkillInfo>(&row, 1, 0)});
        // insert reports false for an id that is already in the set, which is how a sound shared
        // by two skills is caught.
        EXPECT_TRUE(sounds.insert(cast.AudioID).second);
        EXPECT_TRUE(RunUntil([&] { return !cast.IsLive(); }, 15));
    }
}

}  // namespace
}  // namespace twofold
