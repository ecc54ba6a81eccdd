/*
 * Drives a fighter's states from a fixed table of transitions. An event is looked up together with
 * the current state; a match fires the old state's out hook, switches, then fires the new state's
 * in hook.
 */
#include "battle/fighters/CharacterFSM.h"

#include <iterator>

namespace twofold {
namespace {

using State = CharacterFSM::State;
using Event = CharacterFSM::Event;

// Pointers to members let one constant table serve every machine.
struct StateRow {
    std::string_view name;
    CharacterFSM::Hook CharacterFSM::* in;
    CharacterFSM::Hook CharacterFSM::* out;
};

// In the order of State.
constexpr StateRow kStates[] = {
    {"Attack", &CharacterFSM::OnAttackIn, &CharacterFSM::OnAttackOut},
    {"Death", &CharacterFSM::OnDeathIn, &CharacterFSM::OnDeathOut},
    {"Idle", &CharacterFSM::OnIdleIn, &CharacterFSM::OnIdleOut},
    {"Run", &CharacterFSM::OnRunIn, &CharacterFSM::OnRunOut},
    {"Skill", &CharacterFSM::OnSkillIn, &CharacterFSM::OnSkillOut},
};

struct Transition {
    State from;
    Event event;
    State to;
};

// Death is accepted from each other state and has no way out. Run to Run is a real transition, so
// a repeated Move fires Run's hooks again.
constexpr Transition kTransitions[] = {
    {State::Idle, Event::Attack, State::Attack},      {State::Idle, Event::Death, State::Death},
    {State::Idle, Event::Move, State::Run},           {State::Idle, Event::Skill, State::Skill},
    {State::Run, Event::Death, State::Death},         {State::Run, Event::Move, State::Run},
    {State::Run, Event::Reach_position, State::Idle}, {State::Attack, Event::Death, State::Death},
    {State::Attack, Event::Enemy_miss, State::Idle},  {State::Skill, Event::Death, State::Death},
    {State::Skill, Event::Skill_finish, State::Idle},
};

const StateRow& RowOf(State state) {
    return kStates[static_cast<std::size_t>(state)];
}

}  // namespace

void CharacterFSM::processEvent(Event event, const std::any& obj) {
    for (const Transition& transition : kTransitions) {
        if (transition.from != currentState_ || transition.event != event) continue;
        (this->*RowOf(transition.from).out).Emit(obj);
        // Switched between the hooks: the out hook still sees the old state, the in hook the new
        // one.
        lastState_ = currentState_;
        currentState_ = transition.to;
        (this->*RowOf(transition.to).in).Emit(obj);
        // Without this, Move from Idle would match the later Run row as well and fire Run's hooks
        // twice.
        return;
    }
}

std::string_view CharacterFSM::stateName(State state) {
    return static_cast<std::size_t>(state) < std::size(kStates) ? RowOf(state).name : "Unknown";
}

}  // namespace twofold
