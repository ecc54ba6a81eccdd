#pragma once

#include <any>
#include <string_view>

#include "engine/core/Signal.h"

namespace twofold {

// Whether a fighter idles, runs, attacks, casts or is dead, with a hook for leaving and entering
// each state. Owned by the fighter's CharacterState; it knows nothing of the battle.
class CharacterFSM {
public:
    enum class State { Attack, Death, Idle, Run, Skill };
    enum class Event { Attack, Death, Enemy_miss, Move, Reach_position, Skill, Skill_finish };
    using Hook = Signal<const std::any&>;

    Hook OnAttackIn, OnAttackOut;
    Hook OnDeathIn, OnDeathOut;
    Hook OnIdleIn, OnIdleOut;
    Hook OnRunIn, OnRunOut;
    Hook OnSkillIn, OnSkillOut;

    // An event that means nothing in the current state is ignored. The hooks receive `obj`.
    void processEvent(Event event, const std::any& obj = {});

    State currentState() const { return currentState_; }
    State lastState() const { return lastState_; }
    // A spare value for callers; no transition reads or writes it.
    State getBackState() const { return backState_; }
    State setBackState(State state) { return backState_ = state; }
    static std::string_view stateName(State state);

private:
    State currentState_ = State::Idle;
    State lastState_ = State::Idle;
    State backState_ = State::Attack;
};

}  // namespace twofold
