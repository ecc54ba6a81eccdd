#pragma once

#include <functional>

namespace twofold {

class Driver;

// The tutorials' touch area.
inline constexpr const char* kGuideFinger = "GuideTip/Finger";

// Plays on until a guide wants a tap. False when no guide runs any more; throws when one runs and never asks.
bool WaitForFinger(Driver& driver);

// Taps where the finger points until no guide runs, and gives the number of taps. `beforeTap` is called at each tip.
int FollowGuides(Driver& driver, const std::function<void()>& beforeTap = {});

}  // namespace twofold
