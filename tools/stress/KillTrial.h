#pragma once

#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/core/Random.h"

namespace twofold {

// `AfterCommit` is the instant between a frame's commit and its report.
enum class KillMoment { Starting, Playing, AfterCommit };

// Lets the monkey play one save in a process of its own, again and again, and ends each with SIGKILL. After every
// frame the process reports the progress that it holds in memory; a start from what it left on the disk must then find
// the last that it reported, or that of the frame in progress.
class KillTrial {
public:
    // Folders for copies of the save are made beside the options' data folder, which must exist.
    explicit KillTrial(ApplicationOptions options);

    // Throws when the game does not start again, has lost or gained something, or cannot reach the campaign.
    KillMoment KillOnce();

private:
    std::vector<std::string> PlayUntilKilled();

    ApplicationOptions options_;
    RandomStream dice_;
    // How long the last start took, in seconds.
    float startSeconds_ = 0;
};

}  // namespace twofold
