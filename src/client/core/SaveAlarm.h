#pragma once

#include "engine/scene/Component.h"

namespace twofold {

// Tells the player once when progress cannot be saved, and once when it can again: a game started from a desktop has
// no terminal to say so on. It sits on the client's node.
class SaveAlarm : public Component {
public:
    // The least time from the end of one failing spell to the warning of the next, so that saving which comes and goes
    // on a nearly full disk does not warn at every frame.
    static constexpr float kQuietSeconds = 60;

private:
    void OnUpdate() override;

    double nextWarning_ = 0;
    bool hasWarned_ = false;
};

}  // namespace twofold
