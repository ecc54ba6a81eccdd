#pragma once

#include <optional>
#include <string>

#include "app/Application.h"

namespace twofold {

class Driver;

// A save as a player would have it after some days: five heroes, cards to merge, items in the bag and a full wallet.
struct PreparedSave {
    // Writes it into the options' data folder, by running the game there.
    void Write(const ApplicationOptions& options) const;

    int heroLevel = 15;
    int mapLevel = 1027;
    int items = 40;
    // Absent: as they drop.
    std::optional<int> itemGrade;
    double coin = 1e9;
    // Of each of the other currencies.
    int riches = 5000;
    bool tutorialsOver = true;
};

// The options of a run that can be repeated: fixed dice, and a clock that starts shortly after a noon.
ApplicationOptions RepeatableRun(const std::string& dataDir, uint64_t seed);

}  // namespace twofold
