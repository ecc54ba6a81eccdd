#pragma once

#include <functional>
#include <optional>

namespace twofold {

// A timed advantage in the battle, owned by the GameModule: its remaining seconds, their saved copy and its switch.
// The saved seconds stay in the store, untouched, until they are restored. It saves only when its owner saves the
// running timers (Utility::SaveRunningTimers).
class Boost {
public:
    Boost(const char* key, float unitSeconds, float maxSeconds, std::function<void(bool on)> switchEffect);

    float Seconds() const { return seconds_; }
    void SetSeconds(float seconds);

    // Reads the saved seconds and sets them aside.
    void Load();
    // Brings the saved seconds back, only once, and switches the effect on if any are left.
    void Restore();
    // Adds bought time and switches the effect on.
    void Add(float units);
    void RunDown(float elapsed);
    void Save() const;

private:
    void TakeSavedSeconds();

    const char* key_;
    float unitSeconds_;
    float maxSeconds_;
    std::function<void(bool on)> switchEffect_;
    float seconds_ = 0;
    // Empty once they are restored.
    std::optional<float> savedSeconds_;
};

}  // namespace twofold
