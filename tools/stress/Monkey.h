#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "drive/Driver.h"
#include "stress/RandomHand.h"

namespace twofold {

// Plays the game at random and checks, after every action, what must always hold. A broken rule is thrown, with the
// latest actions and the log. The same options give the same run.
class Monkey {
public:
    struct Habits {
        bool shiftsClock = true;
        // Now and then it quits or kills the game, and comes back with another language and screen.
        bool restarts = true;
        // Draws a frame after so many actions; 0 for never.
        int drawsEvery = 0;
        // See Driver::SetFrame.
        Driver::Frame frame;
    };

    // Starts the game; the options must name a seed.
    Monkey(ApplicationOptions options, Habits habits);
    ~Monkey();

    // Makes sure on the way, and at the end, that the campaign can be reached again.
    void Play(int actions);

    int ControlsTouched() const { return static_cast<int>(hand_.Touched().size()); }
    // The names of the dialogs that it has had on top, and of the modes of battle that it has been in.
    const std::set<std::string>& Visited() const { return visited_; }

private:
    void Start();
    void Act();
    void Idle();
    void PauseAndResume();
    void ShiftClock();
    void Restart();
    void ReturnToCampaign();
    bool IsAtCampaign();
    void Check();
    [[noreturn]] void Fail(const std::string& problem);

    ApplicationOptions options_;
    Habits habits_;
    RandomStream dice_;
    RandomHand hand_;
    std::string language_ = "en";
    std::optional<Driver> game_;
    std::set<std::string> visited_;
};

// The name of the newest dialog, or nothing while only the board is open.
std::string TopDialogName();

}  // namespace twofold
