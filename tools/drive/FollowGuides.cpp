/*
 * Plays through running tutorials by waiting for the finger and tapping it until no guide is left.
 * Both waits and taps are bounded, so a stuck guide ends in an exception and not in an endless
 * loop.
 */
#include "drive/FollowGuides.h"

#include "client/core/Client.h"
#include "client/guide/GuideModule.h"
#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Input.h"

namespace twofold {
namespace {

// Longer than any guide watches a fight.
constexpr double kPatienceSeconds = 180;
// More than all guides together ask for.
constexpr int kMostTaps = 100;

bool IsGuiding() {
    return Client::IsInited() && Client::Ins()->Guide->IsGuiding();
}

}  // namespace

bool WaitForFinger(Driver& driver) {
    // A finger shown while input is disabled does not count yet.
    const auto isOverOrAsking = [] { return !IsGuiding() || (Input::IsEnabled() && Scenes::Find(kGuideFinger)); };
    if (!driver.WaitUntil(isOverOrAsking, kPatienceSeconds))
        throw std::runtime_error("a guide runs but asks for no tap");
    return IsGuiding();
}

int FollowGuides(Driver& driver, const std::function<void()>& beforeTap) {
    int taps = 0;
    while (WaitForFinger(driver)) {
        // The hundredth tap is still made; a finger that shows after it throws.
        if (++taps > kMostTaps) throw std::runtime_error("a guide does not take its tap");
        if (beforeTap) beforeTap();
        driver.Tap(kGuideFinger);
    }
    return taps;
}

}  // namespace twofold
