#pragma once

#include "engine/scene/Component.h"

namespace twofold {

// Tells the player while progress cannot be saved, and once when it can again: a game started from a desktop has no
// terminal to say so on. It sits on the client's node.
class SaveAlarm : public Component {
public:
    // The least time between two warnings, also when saving comes and goes on a nearly full disk.
    static constexpr float kReminderSeconds = 60;

private:
    void OnUpdate() override;

    double nextWarning_ = 0;
    bool hasWarned_ = false;
};

}  // namespace twofold
