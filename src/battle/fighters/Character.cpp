/*
 * Ties a fighter's components together and turns its record into the attributes it fights with.
 * ApplyAttr is the centre: it settles the record, derives FightAttr and then tells the components.
 * Since fighters are pooled, EnterFight and Reset mark the two ends of one use.
 */
#include "battle/fighters/Character.h"

#include "battle/GameTeam.h"
#include "battle/fighters/Amounts.h"
#include "battle/fighters/CharacterFigure.h"
#include "battle/fighters/CharacterState.h"
#include "battle/fighters/Fighter.h"
#include "client/game/HeroInfo.h"
#include "client/pvp/PVPBuff.h"
#include "engine/render/SortGroup.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"

namespace twofold {

TWOFOLD_COMPONENT(Character);

void Character::Bind(Binder& bind) {
    bind.Field("CSprite", CSprite);
}

void Character::OnCreate() {
    move = GetComponent<CharacterMove>();
    ai = GetComponent<CharacterAi>();
    health = GetComponent<CharacterHealth>();
    attack = GetComponent<CharacterAttack>();
    state = GetComponent<CharacterState>();
    skill = GetComponent<CharacterSkill>();
    figure = GetComponent<CharacterFigure>();
}

// The type is written twofold::HeroInfo because the member of the same name hides it inside the
// class.
void Character::ApplyAttr(std::shared_ptr<twofold::HeroInfo> heroInfo, bool applyIntensity,
                          const std::function<void()>& onApplyDone) {
    HeroInfo = std::move(heroInfo);
    // Attributes given through SetAttr win over the calculated ones on each apply until Reset
    // drops them.
    if (givenAttr_) {
        HeroInfo->SetAttr(givenAttr_->first, givenAttr_->second);
    } else {
        HeroInfo->CalcAttr();
    }
    RefreshFightAttr();
    for (const auto& com : CharacterComs) com->OnApplyHeroInfo(HeroInfo, applyIntensity);
    if (onApplyDone) onApplyDone();
    // A second pass, so that a component can rely on all the others having taken the new record.
    for (const auto& com : CharacterComs) com->OnFinishApplyHeroInfo();
}

void Character::RefreshFightAttr() {
    // Starts again from the record each time, so repeated applies do not pile up: an attack of 100
    // with a factor of 1.5 stays 150 and never becomes 225. The buff comes last and works on the
    // scaled values.
    FightAttr = HeroInfo->NowAttr;
    if (Factors) {
        FightAttr.Attack = FloorTimes(Factors->attack, FightAttr.Attack);
        FightAttr.Armor = FloorTimes(Factors->armor, FightAttr.Armor);
        FightAttr.HP = FloorTimes(Factors->hp, FightAttr.HP);
    }
    if (Buff) Buff->Affect(FightAttr);
}

void Character::SetAttr(const Attr& attr, const ExtraAttr& extraAttr) {
    givenAttr_.emplace(attr, extraAttr);
    ApplyAttr(HeroInfo, true);
}

void Character::SetSpriteOrderIndex(int index) {
    CSprite->SetSortingOrder(index);
}

void Character::EnterFight(Cell cell) {
    if (!health->IsAlive()) health->Relive();
    attack->StopAttack();
    ai->StopFindPath();
    // The cell is set before the brain is switched on, so the first search and path start from the
    // new place. The old path search and attack are stopped before that, or they could carry on
    // from the last position.
    move->InitNowPos(cell);
    ai->SearchAfresh();
    ai->IsActive = true;
}

void Character::Reset() {
    MyTeam = nullptr;
    Factors.reset();
    Buff = nullptr;
    // Left in place, these would override the record of whoever uses this pooled fighter next.
    givenAttr_.reset();
    for (const auto& com : CharacterComs) com->OnReset();
}

Vec2 Character::Position() const {
    return GetNode()->Position();
}

float Character::SquaredDistanceTo(Vec2 point) const {
    return SquaredLength(point - Position());
}

}  // namespace twofold
