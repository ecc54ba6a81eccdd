/*
 * Keeps a fighter's attack values up to date and runs its strike cycle. SetTarget halts the
 * fighter and arms the cycle; OnUpdate then counts AttackCDTime down and calls DoAttck at zero. A
 * blow goes out while the target lives and is in range. Otherwise the attack stops, and the AI
 * either searches again or, once the map is clear, gets a place to go. Timed bonuses sit beside
 * the base values, and each change to one runs RefreshStats.
 */
#include "battle/fighters/CharacterAttack.h"

#include <cmath>

#include "battle/GameManager.h"
#include "battle/fighters/CharacterFigure.h"
#include "battle/fighters/CharacterState.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/WeaponBase.h"
#include "battle/map/MapManager.h"
#include "battle/map/MapTile.h"
#include "client/game/HeroInfo.h"
#include "client/game/MapData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"

namespace twofold {
namespace {

// At a rating of zero and battle speed 1 this gives a blow about every 0.83 seconds.
constexpr float kBaseAttacksPerSecond = 1.2f;
// The speed that a blow asks of its weapon.
constexpr float kWeaponSpeed = 1;

float BattleSpeed() {
    return static_cast<float>(GameManager::SpeedTime);
}

}  // namespace

TWOFOLD_COMPONENT(CharacterAttack);

void CharacterAttack::Bind(Binder& bind) {
    bind.Optional("Weapon", Weapon);
    bind.Field("AttackSkill", AttackSkill.SkillPrefab);
}

void CharacterAttack::OnCreate() {
    // Sets c, so it runs before the weapon is handed this attack.
    CharacterCom::OnCreate();
    if (Weapon) Weapon->InitWeapon(*this);
}

// IsActive stays as it is here; OnApplyHeroInfo raises it again.
void CharacterAttack::OnDisable() {
    stun_.Clear();
    attackBonus_.Clear();
    intervalBonus_.Clear();
    criticalBonus_.Clear();
}

void CharacterAttack::OnReset() {
    StopAttack();
    AttackCDTime = 0;
}

void CharacterAttack::OnApplyHeroInfo(const std::shared_ptr<HeroInfo>& /*heroInfo*/, bool /*applyIntensity*/) {
    IsActive = true;
    RefreshStats();
}

void CharacterAttack::RefreshStats() {
    const HeroInfo& info = *c->HeroInfo;
    Attack = attackBonus_.AddedTo(c->FightAttr.Attack);
    AttackRange = info.NowAttr.AttackRange;
    Hit = info.ExtraAttr.Hit;
    Critical = criticalBonus_.AddedTo(info.ExtraAttr.Critical);
    CriticalDamage = info.ExtraAttr.CriticalDamage;
    const float attacksPerSecond = (info.NowAttr.AttackRate / DamageHelper::kRatingScale + 1) * kBaseAttacksPerSecond;
    AttackRate = intervalBonus_.AddedTo(1 / attacksPerSecond) / BattleSpeed();
}

void CharacterAttack::AddAttack(int amount, float seconds) {
    if (!c->health->IsAlive()) return;
    attackBonus_.Add(amount, seconds);
    RefreshStats();
}

// RefreshStats divides by the battle speed, so the amount is multiplied by it first. At speed 2,
// -0.1 is stored as -0.2 and shortens the current interval by 0.1 seconds.
void CharacterAttack::AddAttackRate(float amount, float seconds) {
    intervalBonus_.Add(amount * BattleSpeed(), seconds);
    RefreshStats();
}

void CharacterAttack::AddCritical(int amount, float seconds) {
    criticalBonus_.Add(amount, seconds);
    RefreshStats();
}

void CharacterAttack::Dizz(float time) {
    Log::Info("{} 被眩晕", GetNode()->Name());
    IsActive = false;
    stun_.Add(time);
}

bool CharacterAttack::IsInRange(const Character& target) const {
    return c->IsWithin(target.Position(), static_cast<float>(AttackRange));
}

bool CharacterAttack::HasLivingTarget() const {
    return AttackTarget && AttackTarget->health->IsAlive();
}

void CharacterAttack::SetTarget(Character& target) {
    AttackTarget = &target;
    c->move->PauseMove();
    StartAttack();
}

// The skill is bound to AttackTarget here, so the target must be set first. The zero cooldown lets
// the first blow fall on the next active update.
void CharacterAttack::StartAttack() {
    AttackSkill.Init(*c, AttackTarget);
    AttackCDTime = 0;
    isAttacking_ = true;
}

void CharacterAttack::StopAttack() {
    isAttacking_ = false;
    AttackTarget = nullptr;
    c->state->ProcessEvent(CharacterFSM::Event::Enemy_miss);
}

void CharacterAttack::OnUpdate() {
    const float seconds = Clock::Delta();
    // Stun and bonuses run down before the check below, so they also expire while the fighter is
    // stunned or not attacking. The cooldown stands still then.
    if (stun_.Advance(seconds)) IsActive = true;
    if (attackBonus_.Advance(seconds)) RefreshStats();
    if (intervalBonus_.Advance(seconds)) RefreshStats();
    if (criticalBonus_.Advance(seconds)) RefreshStats();

    if (!IsActive || !isAttacking_) return;
    AttackCDTime -= seconds;
    if (AttackCDTime > 0) return;
    DoAttck();
    AttackCDTime = AttackRate;
}

void CharacterAttack::DoAttck() {
    if (HasLivingTarget()) {
        // The kill may end the wave, and with it this attack, before the blow returns.
        Character& target = *AttackTarget;
        if (!IsInRange(target)) {
            StopAttack();
            c->ai->SearchAfresh();
            return;
        }
        Strike(target);
        if (target.health->IsAlive()) return;
    }
    // Reached when the target was already gone or this blow killed it. Stopping first keeps
    // StopAttack from wiping a target set during MoveOn.
    StopAttack();
    MoveOn();
}

void CharacterAttack::Strike(Character& target) {
    // Read before the damage, which may clear AttackTarget. The weapon and the figure's swing both
    // use this direction.
    c->move->NowDiection = GetTargetDirection();
    c->state->ProcessEvent(CharacterFSM::Event::Move);
    if (Weapon) {
        Weapon->Attack(c->move->NowDiection, kWeaponSpeed);
        target.health->Damage(*c);
    } else {
        c->figure->Shoot();
    }
    AttackSkill.Spawn();
}

void CharacterAttack::MoveOn() {
    const GameManager& game = *GameManager::Ins();
    if (!game.IsNowMapClear()) return c->ai->SearchAfresh();
    // On a boss map the fighter is sent to the cell it already holds.
    c->ai->SetPos(game.NowMapData().MapType == MapType::Boss ? c->move->NowPos : MapManager::Ins()->NowMap->EndPos);
}

// Needs a target. The longer axis decides: (3, -1) gives Right and (1, -2) gives Down. An exact
// tie gives Up.
MoveDirection CharacterAttack::GetTargetDirection() const {
    const Vec2 d = AttackTarget->Position() - c->Position();
    if (std::abs(d.x) > std::abs(d.y)) return d.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return d.y < 0 && std::abs(d.y) > std::abs(d.x) ? MoveDirection::Down : MoveDirection::Up;
}

}  // namespace twofold
