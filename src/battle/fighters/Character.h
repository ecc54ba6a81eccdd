#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "client/attr/Attr.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace twofold {

class CharacterAi;
class CharacterAttack;
class CharacterCom;
class CharacterFigure;
class CharacterHealth;
class CharacterMove;
class CharacterSkill;
class CharacterState;
class GameTeam;
class HeroInfo;
class SortGroup;
struct PVPBuff;

// How much stronger a level makes its enemies.
struct LevelFactors {
    float attack;
    float armor;
    float hp;
};

// The root of a fighter, hero or enemy alike: it holds the fighter's record and its components.
// Fighters belong to the battle's fighter pool and are used again and again.
class Character : public Component {
public:
    // From a fighter's position, the corner of its cell, to the middle of that cell.
    static constexpr Vec2 kCentre{0.5f, 0.5f};

    std::vector<Ref<CharacterCom>> CharacterComs;
    Ref<CharacterMove> move;
    Ref<CharacterAi> ai;
    Ref<CharacterHealth> health;
    Ref<CharacterAttack> attack;
    Ref<CharacterState> state;
    Ref<CharacterSkill> skill;
    Ref<CharacterFigure> figure;
    std::shared_ptr<twofold::HeroInfo> HeroInfo;
    Ref<GameTeam> MyTeam;
    // What the mode adds to the record. Every apply takes them into account.
    std::optional<LevelFactors> Factors;
    const PVPBuff* Buff = nullptr;
    // The record's attributes with the factors and the buff, as of the last apply.
    Attr FightAttr;

    void Bind(Binder& bind) override;

    // Makes `heroInfo` the fighter's record and pushes its attributes into every component.
    void ApplyAttr(std::shared_ptr<twofold::HeroInfo> heroInfo, bool applyIntensity,
                   const std::function<void()>& onApplyDone = {});
    // Puts these in place of the record's own attributes for as long as the fighter is on the field.
    void SetAttr(const Attr& attr, const ExtraAttr& extraAttr);
    void SetSpriteOrderIndex(int index);

    // Stands the fighter on a cell, alive and looking for an opponent.
    void EnterFight(Cell cell);
    // Forgets the last fight, before going back to the pool.
    void Reset();

    Vec2 Position() const;
    float SquaredDistanceTo(Vec2 point) const;
    bool IsWithin(Vec2 point, float range) const { return SquaredDistanceTo(point) <= range * range; }
    bool IsOpponent(const Character& other) const { return other.MyTeam != MyTeam; }

protected:
    void OnCreate() override;

private:
    void RefreshFightAttr();

    Ref<SortGroup> CSprite;
    std::optional<std::pair<Attr, ExtraAttr>> givenAttr_;
};

}  // namespace twofold
