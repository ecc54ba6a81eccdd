#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace twofold {

class Driver;

// Makes gestures at random on whatever the screen shows. It prefers the controls that it has touched least, which
// leads it into the far corners of the game.
class RandomHand {
public:
    explicit RandomHand(uint64_t seed) : dice_(seed) {}

    void Tap(Driver& game);
    // Two taps with no time for the first to take effect, on one control or on two.
    void TapTwice(Driver& game);
    void TapAnywhere(Driver& game);
    void Hold(Driver& game);
    void Drag(Driver& game);
    void DragAnywhere(Driver& game);
    // Presses the back key in the middle of a drag.
    void InterruptDrag(Driver& game);
    void TurnWheel(Driver& game);
    // Does nothing unless a field has the keyboard.
    void Type(Driver& game);
    void Back(Driver& game);

    // Remembers what was done, for the report of a failure.
    void Note(std::string deed);
    const std::deque<std::string>& LatestDeeds() const { return deeds_; }
    // How often each control was chosen, by its path.
    const std::map<std::string, int>& Touched() const { return touched_; }

private:
    struct Target {
        std::string path;
        Vec2 point;
        bool drags = false;
        bool takesDrops = false;
    };

    std::vector<Target> FindTargets();
    Target Choose(const std::vector<Target>& targets);
    std::pair<Target, Target> ChooseDrag();
    Vec2 AnyPoint();

    RandomStream dice_;
    std::map<std::string, int> touched_;
    std::deque<std::string> deeds_;
};

}  // namespace twofold
