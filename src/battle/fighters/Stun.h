#pragma once

#include <vector>

namespace twofold {

// The running stuns of one fighter component. Each has a timer of its own, and whichever runs out
// first frees the fighter, so stuns cannot be chained into a longer one.
class Stun {
public:
    void Add(float seconds) { timers_.push_back(seconds); }
    void Clear() { timers_.clear(); }

    // True when a timer ran out in this step.
    bool Advance(float seconds) {
        if (timers_.empty()) return false;
        for (float& timer : timers_) timer -= seconds;
        return std::erase_if(timers_, [](float timer) { return timer <= 0; }) > 0;
    }

private:
    std::vector<float> timers_;
};

}  // namespace twofold
