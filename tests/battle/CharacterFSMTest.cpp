/*
 * Feeds event sequences to CharacterFSM and checks the state it ends in and the signals it sends
 * on the way. An event with no meaning in the present state is ignored without a signal. Handlers
 * receive the value passed along with the event, which the second test uses to tell which event
 * caused which signal.
 */
#include "battle/fighters/CharacterFSM.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"

namespace twofold {
namespace {

using State = CharacterFSM::State;
using Event = CharacterFSM::Event;

// In the second case Move leads to Run and the three events after it change nothing. In the last
// one Death is final: neither Move nor Reach_position leads out of it.
TEST(CharacterFSM, FollowsOnlyTheEventsThatMeanSomethingInEachState) {
    const struct {
        std::vector<Event> events;
        State expected;
    } cases[] = {
        {{Event::Enemy_miss}, State::Idle},
        {{Event::Move, Event::Attack, Event::Skill, Event::Enemy_miss}, State::Run},
        {{Event::Move, Event::Reach_position, Event::Attack, Event::Move}, State::Attack},
        {{Event::Attack, Event::Enemy_miss, Event::Skill, Event::Move}, State::Skill},
        {{Event::Skill, Event::Skill_finish}, State::Idle},
        {{Event::Move, Event::Death, Event::Move, Event::Reach_position}, State::Death},
    };
    for (const auto& [events, expected] : cases) {
        CharacterFSM machine;
        for (Event event : events) machine.processEvent(event);
        // Compared by name, so that a failure prints words instead of numbers.
        EXPECT_EQ(CharacterFSM::stateName(machine.currentState()), CharacterFSM::stateName(expected));
    }
    EXPECT_EQ(CharacterFSM::stateName(State{5}), "Unknown");
    EXPECT_EQ(CharacterFSM::stateName(State{-1}), "Unknown");
}

TEST(CharacterFSM, LeavesAndReentersRunAtEveryMove) {
    CharacterFSM machine;
    Object listener;
    std::string heard;
    // any_cast throws unless the value is exactly a std::string, which is why the events below
    // pass std::string objects and not bare literals.
    machine.OnRunIn.Connect(&listener, [&](const std::any& obj) { heard += "in" + std::any_cast<std::string>(obj); });
    machine.OnRunOut.Connect(&listener, [&](const std::any& obj) { heard += "out" + std::any_cast<std::string>(obj); });
    machine.processEvent(Event::Move, std::string("1 "));
    machine.processEvent(Event::Enemy_miss, std::string("2 "));
    machine.processEvent(Event::Move, std::string("3 "));
    // Event 2 means nothing while running and leaves no trace. Event 3 arrives in Run and still
    // leaves it before entering it again, so both signals carry the 3.
    EXPECT_EQ(heard, "in1 out3 in3 ");
    EXPECT_EQ(machine.lastState(), State::Run);
}

}  // namespace
}  // namespace twofold
