#pragma once

#include "battle/fighters/CharacterCom.h"
#include "battle/fighters/CharacterFSM.h"

namespace twofold {

class Animator;

// Owns a fighter's state machine and turns its hooks into commands for the body and the weapon.
class CharacterState : public CharacterCom {
public:
    CharacterFSM FSM;

    void Bind(Binder& bind) override;
    void ProcessEvent(CharacterFSM::Event e, const std::any& o = {}) { FSM.processEvent(e, o); }
    CharacterFSM::State CurrentState() const { return FSM.currentState(); }

protected:
    void OnCreate() override;

private:
    void OnRunIn();
    void OnRunOut();

    Ref<Animator> animator;
};

}  // namespace twofold
