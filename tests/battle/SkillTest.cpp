/*
 * Checks the skill system by playing small fights and comparing hit points, stats and readiness
 * with numbers worked out by hand. Most tests write a one-off skill template, in which a condition
 * picks the fighters and an affect says what happens to them, cast it from Ally(), let game time
 * run and then look at the fighters. These casts read their amounts from one data row in the
 * fixture, so a test that needs other amounts edits the row before it casts. The fixture sets up
 * the first fight, and a test that kills fighters in every round has to line up a new one.
 */
#include <fmt/format.h>

#include "battle/fighters/CharacterFigure.h"
#include "battle/hud/HUDTextSkill.h"
#include "battle/hud/UIFollowTarget.h"
#include "battle/skills/SkillBase.h"
#include "client/core/Utility.h"
#include "client/skill/SkillData.h"
#include "client/skill/SkillInfo.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "foundation/util/Pool.h"
#include "support/battle/BattleTest.h"

namespace twofold {
namespace {

using Indices = std::vector<int>;

constexpr int kHP = 10000;
constexpr const char* kHit = R"(<SkillAffectDamage IsCritical="false"/>)";

// A ladder fight in which nobody moves. All ten have the same round stats; the allies stand on one
// cell, and foe i stands 2 x (i + 1) cells to their right.
class Skills : public BattleTest {
protected:
    Skills() {
        StartTeam(20, 1010);
        LineUp();
        // 200 % of attack; 50 % in slot 1; 3 seconds in slot 2.
        data.AttackParam = {200, 0, 0};
        data.Param1 = {50, 0, 0};
        data.Param2 = {3, 0, 0};
    }

    // A new fight.
    void LineUp() {
        Game().EnterPVP();
        AwaitMap();
        Freeze();
        for (Character* fighter : Fight().AllCharacters) {
            fighter->HeroInfo->Level = 20;
            // Round numbers let a percentage be read straight off the result: 200 % of 100 attack
            // costs 200 of 10000 hit points.
            fighter->SetAttr({.HP = kHP, .Attack = 100, .AttackRange = 20, .MoveSpeed = 1}, {.Critical = 10});
            fighter->move->InitNowPos(kHome);
        }
        for (int i = 0; i < 5; ++i) Foe(i).move->InitNowPos(kHome + Cell(2 * (i + 1), 0));
        Heal();
        RunFor(0.2f);
    }

    // Builds a template around the given parts and spawns it with Ally() as the caster. The
    // template lives for 2 seconds unless something ends it sooner, so a test that wants the whole
    // effect runs a little longer than that.
    SkillBase& Cast(const std::string& parts, const std::string& argTypes = "None", Character* target = nullptr) {
        // The counter gives each cast a path of its own, so a cast never picks up the parts of an
        // earlier one.
        const std::string path = fmt::format("Test/Skill{}", ++templates_);
        AddAsset(
            "templates/" + path + ".xml",
            fmt::format(
                R"(<node><SkillBase ArgTypes="{}" AutoDespawnTime="2"/><Collider radius="0.3" trigger="true"/>{}</node>)",
                argTypes, parts));
        return *SkillBase::Spawn(Assets::Require<Template>(path), {&Ally(), target, skill});
    }
    // Aims one or more affects at Foe() alone, for tests in which the choice of target does not
    // matter.
    SkillBase& CastOnFoe(const std::string& affects, const std::string& argTypes = "None") {
        return Cast("<SkillConditionSelf/>" + affects, argTypes, &Foe());
    }
    // Counts from kHP and not from MaxHP, so it means something only for a fighter that started
    // the step at kHP.
    static int Lost(const Character& fighter) { return kHP - fighter.health->HP; }
    // Gives the indices in ascending order, which lets a test compare them with a plain list.
    static Indices Hurt(const GameTeam& team) {
        Indices hurt;
        for (int i = 0; i < 5; ++i) {
            if (Lost(*team.Members[i]) > 0) hurt.push_back(i);
        }
        return hurt;
    }
    static void Heal() {
        for (Character* fighter : Fight().AllCharacters) fighter->health->SetHP(kHP);
    }

    static constexpr Cell kHome{40, 40};
    SkillData data;
    // Holds the address of data, so data has to be declared first and outlive it. Amounts written
    // to data later, as the constructor and some tests do, still reach the next cast.
    std::shared_ptr<SkillInfo> skill = std::make_shared<SkillInfo>(&data, 1, 0);

private:
    int templates_ = 0;
};

// The foes stand 2, 4, 6, 8 and 10 cells away, which gives the expected lists. Range 4 reaches
// foes 0 and 1. A mover at speed 4 covers 8 cells in the template's 2 seconds and so passes foes 0
// to 3. The allies share the caster's cell, so a skill that does not spare its own side hits all
// five at any range.
TEST_F(Skills, EachConditionTouchesTheFightersItShould) {
    const struct {
        std::string condition;
        Indices foes, allies;
    } cases[] = {
        {R"(<SkillConditionTarget/>)", {4}, {}},
        {R"(<SkillConditonHeroTarget/>)", {0, 1, 2, 3, 4}, {}},
        {R"(<SkillConditionRange Range="4"/>)", {0, 1}, {}},
        {R"(<SkillConditionRange Range="2" IsAffectEnemy="false"/>)", {0}, {0, 1, 2, 3, 4}},
        {R"(<SkillConditionTargetArea Range="2"/>)", {2, 3}, {}},
        {R"(<SkillConditionTargetArea Range="2" IsEffectSpawnOnSelf="true"/>)", {0}, {}},
        {R"(<SkillConditionMove speed="4"/>)", {0, 1, 2, 3}, {}},
        {R"(<SkillConditionMoveAround speed="2" AffectTime="0.1"/>)", {0, 1}, {}},
        {R"(<SkillConditionSlot speed="10"/>)", {3}, {}},
        {R"(<SkillConditionSlotNormalAttack speed="10"/>)", {2}, {}},
    };
    // Differs on purpose from the target handed to Cast, foe 3. The two homing conditions can then
    // be told apart: one has to hit foe 3, the other the caster's own attack target, foe 2.
    Ally().attack->AttackTarget = &Foe(2);
    for (const auto& [condition, foes, allies] : cases) {
        Heal();
        Cast(condition + kHit, "None", &Foe(3));
        // Outlasts the template's 2 seconds, so no cast is left over to hurt anyone in the next
        // case.
        RunFor(2.2f);
        EXPECT_EQ(Hurt(Fight().EnemyTeam), foes) << condition;
        EXPECT_EQ(Hurt(Fight().MyTeam), allies) << condition;
    }
    Heal();
    Cast(R"(<SkillConditonHeroTarget IsRandomOne="true"/>)" + std::string(kHit));
    // No time runs before this check, so the hit has to land during the cast itself.
    EXPECT_EQ(Hurt(Fight().EnemyTeam).size(), 1u);
}

// Ally 1 has the fewest hit points, 150, but 75 % of its maximum; ally 2 has 1000, only 10 %. The
// first condition goes by share and heals ally 2 by 100, the second by plain hit points and picks
// ally 1.
TEST_F(Skills, HealersGoByHPOrByItsShare) {
    Ally(1).health->MaxHP = 200;
    Ally(1).health->HP = 150;
    Ally(2).health->HP = 1000;
    Cast("<SkillConditionTeamMinHP/><SkillAffectHP/>");
    EXPECT_EQ(Ally(1).health->HP, 150);
    EXPECT_EQ(Ally(2).health->HP, 1100);
    Cast("<SkillConditionMinHPHero/><SkillAffectHP/>");
    // A full heal of 100 would give 250, but the maximum of 200 caps it.
    EXPECT_EQ(Ally(1).health->HP, 200);

    Ally().health->HP = 1;
    // The caster is now the worst off by far and must still be passed over. A count of 9 is more
    // than the team has, which simply means everyone else. With "Attack" the heal is 200 % of 100,
    // so ally 2 goes from 1100 to 1300.
    Cast(R"(<SkillConditionTeamMinHP TargetCount="9" IsIncludeSelf="false"/><SkillAffectHP/>)", "Attack");
    EXPECT_EQ(Ally().health->HP, 1);
    EXPECT_EQ(Ally(2).health->HP, 1300);
}

TEST_F(Skills, AHomingShotHitsAtPointBlankAndSparesTheDead) {
    // Puts the foe on the caster's own cell, so that the shot has no distance to fly and no
    // direction to take from it.
    Foe().move->InitNowPos(kHome);
    const std::string shot = std::string(R"(<SkillConditionSlot speed="10"/>)") + kHit;
    Cast(shot, "None", &Foe());
    SkillBase& late = Cast(shot, "None", &Foe(1));
    // Dies while the shot is on its way: 4 cells at speed 10 take 0.4 seconds. The shot then has
    // to end before its 2 seconds are up, without going on to foe 2 behind.
    Foe(1).health->DoDeath();
    RunFor(0.6f);
    EXPECT_EQ(Lost(Foe()), 100);
    EXPECT_FALSE(late.IsLive());
    EXPECT_EQ(Lost(Foe(2)), 0);
}

// The first amount lands with the cast, the rest while time runs. "Attack" takes 200 % of 100 and
// leaves DamageRate out, while "None" gives 100 x 1.5 = 150. Damage each second for 3 seconds
// makes 3 x 200 = 600. A blow of 100 split in three loses its fraction each time, so 3 x 33 makes
// 99. Half of the maximum health at an interval of 3 falls just once within 3 seconds.
TEST_F(Skills, EachEffectDoesItsAmountOverItsTime) {
    const struct {
        std::string affect, argTypes;
        int atOnce, inAll;
    } cases[] = {
        {R"(<SkillAffectDamage IsCritical="false" DamageRate="1.5"/>)", "None", 150, 150},
        {R"(<SkillAffectDamage IsCritical="false" DamageRate="1.5"/>)", "Attack", 200, 200},
        {R"(<SkillAffectExtraDamage IsCritical="false"/>)", "Attack", 200, 200},
        {R"(<SkillAffectDamageTime IsCritical="false"/>)", "Attack|None|Time", 200, 600},
        {R"(<SkillAffectDamageTimes IsCritical="false" Time="0.5"/>)", "None", 33, 99},
        {R"(<SkillAffectMaxHPDamage Interval="3"/>)", "None|Armor|Time", kHP / 2, kHP / 2},
    };
    for (const auto& [affect, argTypes, atOnce, inAll] : cases) {
        Heal();
        SkillBase& cast = CastOnFoe(affect, argTypes);
        EXPECT_EQ(Lost(Foe()), atOnce) << affect;
        RunFor(3.2f);
        EXPECT_EQ(Lost(Foe()), inAll) << affect;
        EXPECT_FALSE(cast.IsLive()) << affect;
    }
}

TEST_F(Skills, AHealOverTimeGivesEveryAllyAllItsHeals) {
    // One per cent of 10000 is 100 a time, and four heals bring each ally from 1000 to 1400.
    data.Param1 = {1, 0, 0};
    for (Character* ally : Fight().MyTeam.Members) ally->health->SetHP(1000);
    Cast(R"(<SkillConditionTeamMinHP TargetCount="5"/><SkillAddHPByMaxHP/>)", "None|Armor|Time");
    RunFor(4);
    for (Character* ally : Fight().MyTeam.Members) EXPECT_EQ(ally->health->HP, 1400);
}

// While TransferSkillEffect is unset, both affects do nothing, even over the whole life of the
// cast. Once it is 0.5, the foe is stunned at once and free again within 0.6 seconds, and its
// health goes from 1 to 501.
TEST_F(Skills, TransferEffectsWaitForTheirBonus) {
    const std::string affects = "<SkillAffectDizzByTransferSkill/><SkillAddHPByTransferSkill/>";
    Ally().health->SetHP(kHP - 1000);
    Foe().health->SetHP(1);
    CastOnFoe(affects);
    EXPECT_TRUE(Foe().attack->IsActive);
    RunFor(2.2f);
    EXPECT_EQ(Foe().health->HP, 1);

    skill->TransferSkillEffect = 0.5f;
    CastOnFoe(affects);
    EXPECT_FALSE(Foe().attack->IsActive || Foe().move->IsActive || Foe().skill->IsActive);
    RunFor(0.6f);
    EXPECT_TRUE(Foe().attack->IsActive && Foe().move->IsActive && Foe().skill->IsActive);
    RunFor(1.6f);
    EXPECT_EQ(Foe().health->HP, 501);
}

// The second cast starts from the already changed stat, so the two amounts differ. Armour goes
// from 100 to 150 and then to 225. When the first cast runs out it takes back its own 50, not half
// of the current value, which leaves 175; the second then takes back 75 and leaves 100.
TEST_F(Skills, ATimedChangeTakesBackExactlyItsOwnAmount) {
    for (Character* fighter : {&Ally(), &Foe()})
        fighter->SetAttr({.HP = kHP, .Attack = 100, .Armor = 100}, {.Critical = 100});
    // Read after SetAttr and before any cast, as the base against which the attack interval is
    // shown in per cent.
    const float interval = Ally().attack->AttackRate;
    const struct {
        std::string affect, argTypes;
        std::function<float()> stat;
        float afterFirst, afterBoth, secondAlone;
    } cases[] = {
        {"<SkillAffectAddArmor/>", "None|Armor|Time", [] { return Ally().health->Armor; }, 150, 225, 175},
        {"<SkillAffectReduceArmor/>", "None|Armor|Time", [] { return Foe().health->Armor; }, 50, 25, 75},
        {"<SkillAffectAddAttack/>", "Attack|None|Time", [] { return Ally().attack->Attack; }, 300, 900, 700},
        {"<SkillAffectAddCritical/>", "None|Critical|Time", [] { return Ally().attack->Critical; }, 150, 225, 175},
        {R"(<SkillAffectAddAttackRate IsAdd="false"/>)", "None|AttackRate|Time",
         [=] { return 100 * Ally().attack->AttackRate / interval; }, 50, 25, 75},
    };
    for (const auto& [affect, argTypes, stat, afterFirst, afterBoth, secondAlone] : cases) {
        SCOPED_TRACE(affect);
        // The skill object goes at once, yet the change has to stay for its full 3 seconds and
        // still be undone.
        CastOnFoe(affect, argTypes).Despawn();
        EXPECT_NEAR(stat(), afterFirst, 0.01);
        RunFor(1);
        CastOnFoe(affect, argTypes);
        // Announces a change of hero data in the middle of both effects, which must neither drop
        // them nor apply them twice.
        GameModule::HeroInfoChanged.Trigger();
        EXPECT_NEAR(stat(), afterBoth, 0.01);
        // Now 3.5 seconds after the first cast and 2.5 after the second, so only the first has run
        // out.
        RunFor(2.5f);
        EXPECT_NEAR(stat(), secondAlone, 0.01);
        RunFor(1);
        EXPECT_NEAR(stat(), 100, 0.01);
    }
}

// At double speed the 3 seconds of slot 2 last 1.5, so the stun still holds at 1.4 and is over at
// 1.6.
TEST_F(Skills, TheSpeedBoostHalvesDurations) {
    Game().SpeedUp(2);
    SkillBase& cast = CastOnFoe("<SkillAffectDizz/>", "None|None|Time");
    RunFor(1.4f);
    EXPECT_TRUE(cast.IsLive() && !Foe().move->IsActive);
    RunFor(0.2f);
    EXPECT_TRUE(!cast.IsLive() && Foe().move->IsActive);
}

TEST_F(Skills, OnceTheTargetHasFallenOnlyWhatAimsAtItWaitsUnlessTheFightIsDecided) {
    // The caster's target falls, either to its first skill, which decides the fight, or just before while another
    // opponent lives on. Once the fight is decided nothing more is cast. Else what aims at any opponent, or at the
    // caster's own side, goes in the same frame, and what aims at the fallen target keeps for the next.
    const struct {
        std::size_t hero;
        bool anotherLives;
        // One entry for each of the hero's skills, in order; true means that the skill was not
        // cast.
        std::vector<bool> stillReady;
    } cases[] = {
        // The soldier's area blow at the target, ring round himself, own boost, area blow at the target.
        {0, false, {false, true, true, true}},
        {0, true, {true, false, false, true}},
        // The mage's bolt at one, drifting cloud at the target, bolts at all.
        {2, false, {false, true, true}},
        {2, true, {false, true, false}},
        // The knight's area blow at the target, armour for the team, blow at the first, ring round himself.
        {4, false, {false, true, true, true}},
        {4, true, {true, false, false, false}},
    };
    for (const auto& [hero, anotherLives, stillReady] : cases) {
        SCOPED_TRACE(fmt::format("hero {}, another lives: {}", hero, anotherLives));
        LineUp();
        // Foe 0 is the target in every case. Foe 4 is the one left standing when another has to
        // live.
        for (int i = 1; i < (anotherLives ? 4 : 5); ++i) Foe(i).health->DoDeath();
        Character& caster = Ally(hero);
        std::vector<Skill>& skills = caster.skill->Skills;
        for (Skill& entry : skills) entry.SkillCD = 0;
        RunFor(0.2f);
        ASSERT_TRUE(std::ranges::all_of(skills, &Skill::CanUse));

        caster.attack->SetTarget(Foe());
        // Holds back the plain attack, so that the last hit point is left for the first skill to
        // take.
        caster.attack->AttackCDTime = 10;
        if (anotherLives) {
            Foe().health->DoDeath();
        } else {
            Foe().health->SetHP(1);
        }
        RunFrames();
        EXPECT_FALSE(Foe().health->IsAlive());
        EXPECT_EQ(Fight().IsGameEnd, !anotherLives);
        std::vector<bool> ready;
        for (const Skill& entry : skills) ready.push_back(entry.CanUse());
        EXPECT_EQ(ready, stillReady);
    }
}

TEST_F(Skills, SkillNamesScatterRoundTheCasterOnTheCosmeticDice) {
    const Node& overhead = Ally().figure->Overhead();
    const Vec2 middle = overhead.Position() + Character::kCentre;
    const Vec2 centre = *UIFollowTarget::ToUIPos(middle);
    // Half a unit in the world, measured in UI units, because the names are placed in UI space.
    const float reach = Length(*UIFollowTarget::ToUIPos(middle + Vec2(0.5f, 0)) - centre);
    constexpr uint64_t kSeed = 5;
    Random::Seed(kSeed);
    std::vector<Vec2> places;
    for (int i = 0; i < 6; ++i) {
        Node* name = Game().HUDPool->Spawn(Utility::Ins()->goHUDText_Skill);
        name->GetComponent<HUDTextSkill>()->Init(overhead, ProfessionType::Soldier, "Cleave");
        places.push_back(name->Position());
        // The slight excess only allows for rounding in the conversion.
        EXPECT_LE(Length(places.back() - centre), reach * 1.001f);
    }
    // Equal places end up side by side, which is all that adjacent_find can see.
    std::ranges::sort(places, {}, [](Vec2 place) { return std::pair(place.x, place.y); });
    EXPECT_EQ(std::ranges::adjacent_find(places), places.end());
    // The rules' dice are as the seed left them.
    const int draw = Random::Range(0, 1 << 30);
    Random::Seed(kSeed);
    EXPECT_EQ(draw, Random::Range(0, 1 << 30));
}

TEST_F(Skills, ALockedSkillNeverBecomesReady) {
    Ally().HeroInfo->Level = 1;
    GameModule::HeroInfoChanged.Trigger();
    // Long enough for any cooldown to pass, so the last skill can be held back only by the hero's
    // level.
    RunFor(30);
    EXPECT_TRUE(Ally().skill->Skills.front().CanUse());
    EXPECT_FALSE(Ally().skill->Skills.back().CanUse());
}

}  // namespace
}  // namespace twofold
