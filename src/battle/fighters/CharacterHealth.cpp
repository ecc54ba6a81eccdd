/*
 * Holds a fighter's health and carries it through damage, healing, death and revival. Damage,
 * RealDamage and DoDeath all end in LoseHP, which shows the hit and calls Death once HP runs out.
 * Death switches the node off before it tells the listeners. The health bar comes from a pool at
 * the end of the frame in which the fighter is enabled and goes back on disable, so hudBar may be
 * null at other times.
 */
#include "battle/fighters/CharacterHealth.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/fighters/CharacterFigure.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/Hero.h"
#include "battle/hud/HUDBar.h"
#include "battle/hud/HUDText.h"
#include "battle/hud/Scatter.h"
#include "battle/modes/GameInfoBase.h"
#include "client/core/Utility.h"
#include "client/game/HeroInfo.h"
#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/util/Pool.h"

namespace twofold {
namespace {

constexpr float kHitScatter = 0.2f;

bool IsMode(GameMode mode) {
    return GameManager::Ins()->Mode == mode;
}

const TemplatePtr& HitEffectOf(const Character& maker) {
    const Utility& templates = *Utility::Ins();
    switch (maker.HeroInfo->Data->ProfessionType) {
        case ProfessionType::Soldier: return templates.goEffHit2;
        case ProfessionType::Arrow: return templates.goEffHit3;
        case ProfessionType::Magic: return templates.goEffHit4;
        case ProfessionType::Pastor: return templates.goEffHit5;
        case ProfessionType::Knight: return templates.goEffHit6;
        default: return templates.goEffHit1;
    }
}

// In Pvp the team decides as well as the profession, so GameInfo must be set by then.
const TemplatePtr& BarOf(const Character& fighter) {
    const Utility& templates = *Utility::Ins();
    const ProfessionType profession = fighter.HeroInfo->Data->ProfessionType;
    if (profession == ProfessionType::Boss) return templates.goBossHUDBar;
    const bool isRival = IsMode(GameMode::Pvp) && GameManager::GameInfo->EnemyTeam.IsTeammate(fighter);
    return profession == ProfessionType::Enemy || isRival ? templates.goEnemyHUDBar : templates.goHeroHUDBar;
}

}  // namespace

TWOFOLD_COMPONENT(CharacterHealth);

// A fighter still at kUnsetHP counts as not alive, since -1 is below zero.
bool CharacterHealth::IsAlive() const {
    return HP > 0 && IsLive();
}

bool CharacterHealth::IsHero() const {
    return std::ranges::any_of(Hero::HeroList, [this](const Ref<Hero>& hero) { return hero && &hero->C() == c; });
}

// MaxHP is 0 until a record is applied, hence the check before dividing.
float CharacterHealth::Share() const {
    return MaxHP > 0 ? static_cast<float>(HP) / static_cast<float>(MaxHP) : 0;
}

// Neither clamps nor kills; the caller passes a value from 0 to MaxHP.
void CharacterHealth::SetHP(int hp) {
    HP = hp;
    if (hudBar) hudBar->UpdateInfo(Share());
}

void CharacterHealth::OnApplyHeroInfo(const std::shared_ptr<HeroInfo>& heroInfo, bool /*applyIntensity*/) {
    Info = heroInfo;
    // A fighter that entered without HP could never die, and its fight never end.
    MaxHP = std::max(1, c->FightAttr.HP);
    // Heroes in Normal mode are refilled on every change of attributes. Others fill up just the
    // first time: with 90 of 100 HP, a new maximum of 120 leaves them at 90, and one of 80 cuts
    // them to 80.
    if (HP == kUnsetHP || (IsMode(GameMode::Normal) && Info->Data->Type == HeroType::Hero)) HP = MaxHP;
    // A lower maximum, such as after an item is taken off during a fight, takes the health above it away.
    HP = std::min(HP, MaxHP);
    Dodge = Info->ExtraAttr.Dodge;
    RefreshArmor();
    if (hudBar) InitBar();
}

void CharacterHealth::RefreshArmor() {
    Armor = armorBonus_.AddedTo(c->FightAttr.Armor);
}

void CharacterHealth::AddArmor(int amount, float seconds) {
    if (!IsAlive()) return;
    armorBonus_.Add(amount, seconds);
    RefreshArmor();
}

void CharacterHealth::OnUpdate() {
    if (armorBonus_.Advance(Clock::Delta())) RefreshArmor();
}

// Shots still in the air when a fight is decided must not change its result.
bool CharacterHealth::CanBeHit() const {
    return IsAlive() && !(GameManager::GameInfo && GameManager::GameInfo->IsGameEnd);
}

void CharacterHealth::Damage(Character& maker) {
    if (CanBeHit()) LoseHP(maker, DamageHelper::DamageCalc(maker, *c, maker.attack->Attack, true, true, true));
}

void CharacterHealth::RealDamage(Character& maker, int realDamge) {
    if (CanBeHit()) LoseHP(maker, realDamge);
}

// Goes past CanBeHit, so it also works after the fight has been decided. The fighter counts as its
// own attacker, which picks the hit effect.
void CharacterHealth::DoDeath() {
    if (IsAlive()) LoseHP(*c, HP);
}

// A hero in Normal mode loses no HP but still shows the hit. A blow of 12 against 5 HP leaves -7,
// which Death sets to 0.
void CharacterHealth::LoseHP(Character& maker, int amount) {
    if (!(IsMode(GameMode::Normal) && IsHero())) HP -= amount;
    MiscEff(maker);
    if (HP <= 0) Death();
}

void CharacterHealth::Cure(int hp) {
    if (!IsAlive()) return;
    // Never below what the fighter had: a heal takes nothing away, whatever it is given.
    SetHP(std::max(HP, std::min(SaturatingAdd(HP, hp), MaxHP)));
    // Shows the amount asked for, not the amount gained: a cure of 25 at 90 of 100 HP shows 25.
    ShowDamageHUD(DamageType::Cure, hp);
}

void CharacterHealth::Death() {
    // Zeroed first, so that whatever the calls below set off already finds the fighter dead and
    // can't hit it again.
    HP = 0;
    GameManager::Ins()->EffectPool->Spawn(Utility::Ins()->goEffBorn, c->figure->Centre());
    c->move->StopMove();
    c->attack->StopAttack();
    GetNode()->SetActive(false);
    // Comes last, so listeners meet a fighter that has stopped, left its target and been switched
    // off.
    OnDeath.Emit(*c);
}

void CharacterHealth::Relive() {
    c->ApplyAttr(Info, true);
    // Needed after ApplyAttr, because OnApplyHeroInfo refills kUnsetHP but outside Normal mode
    // leaves a dead fighter's 0 as it is. The node is enabled last, with HP already full.
    SetHP(MaxHP);
    GetNode()->SetActive(true);
}

void CharacterHealth::MiscEff(const Character& maker) {
    AudioManager::PlaySfx(Utility::audio_Hit);
    SpawnHitEff(maker);
    // Skipped on a killing blow, where the share could be negative and the bar is about to go.
    if (hudBar && HP > 0) hudBar->UpdateInfo(Share());
}

void CharacterHealth::SpawnHitEff(const Character& maker) {
    c->figure->Flash();
    GameManager::Ins()->EffectPool->Spawn(HitEffectOf(maker), c->figure->Centre() + Scatter(kHitScatter));
}

void CharacterHealth::ShowDamageHUD(DamageType damageType, int damage) {
    // Cures pass even when the fight is decided; other texts need a fighter that can still be hit.
    if (damageType != DamageType::Cure && !CanBeHit()) return;
    const Utility& templates = *Utility::Ins();
    switch (damageType) {
        case DamageType::Dodge: return SpawnHUDText(templates.goHUDText_Miss, "MISS");
        case DamageType::Critical: return SpawnHUDText(templates.goHUDText_Critical, std::to_string(damage));
        case DamageType::Cure: return SpawnHUDText(templates.goHUDText_Cure, std::to_string(damage));
        default: return SpawnHUDText(templates.goHUDText_Normal, std::to_string(damage));
    }
}

void CharacterHealth::SpawnHUDText(const TemplatePtr& model, std::string str) {
    const bool isOnMyTeam = GameManager::GameInfo && c->MyTeam == &GameManager::GameInfo->MyTeam;
    HUDText* label = GameManager::Ins()->HUDPool->Spawn(model)->GetComponent<HUDText>();
    label->Init(c->figure->Overhead(), std::move(str), isOnMyTeam);
}

void CharacterHealth::OnEnable() {
    StartRoutine(SpawnBar());
}

// Waits until the mode has given the fighter its record and its team.
Routine CharacterHealth::SpawnBar() {
    co_await EndOfFrame();
    // Without a record or a running mode the fighter gets no bar; InitBar reads Info and BarOf may
    // read GameInfo.
    if (!Info || !GameManager::GameInfo) co_return;
    hudBar = GameManager::Ins()->HUDPool->Spawn(BarOf(*c))->GetComponent<HUDBar>();
    InitBar();
}

// Also runs when attributes change, to bring the level and the share up to date on a bar already
// in use.
void CharacterHealth::InitBar() {
    hudBar->Init(*GetNode(), Info->Level, Info->Data->Name);
    hudBar->Follow(c->figure->Overhead());
    hudBar->ShowAtOnce(Share());
}

void CharacterHealth::OnDisable() {
    armorBonus_.Clear();
    if (hudBar) hudBar->Despawn();
    // The pool may hand this bar to another fighter, so the link is cut; SetHP and MiscEff check
    // for null.
    hudBar = nullptr;
}

}  // namespace twofold
