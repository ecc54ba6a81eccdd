#pragma once

#include <functional>
#include <string>

namespace twofold {

class Component;
class StatEvent;

// The rewarded video behind the buttons of a dialog or page, which holds it as a member: `RewardVideo video_{*this}`.
// It takes the one road, PlayerModule::ShowVideo, so a reward is granted once for each video watched to its end,
// however often the button was tapped meanwhile; and only while the owner is still on screen, so it may capture `this`.
class RewardVideo {
public:
    using Grant = std::function<void()>;

    explicit RewardVideo(Component& owner) : owner_(owner) {}
    RewardVideo(const RewardVideo&) = delete;
    RewardVideo& operator=(const RewardVideo&) = delete;

    void Play(Grant grant);
    // A tutorial gives the reward at once.
    void PlayUnlessGuiding(Grant grant);
    // Reports the tap, and then the watched video, under labels that begin with `stem`.
    void PlayReported(const StatEvent& event, const std::string& stem, Grant grant);

private:
    Component& owner_;
};

}  // namespace twofold
