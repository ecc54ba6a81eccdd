#pragma once

#include <string>

namespace twofold {

class JObject;

// One line of the ladder.
struct PVPRankInfo {
    // The rank is not saved: sorting the ladder gives it.
    static PVPRankInfo FromJson(const JObject& json);
    JObject ToJson() const;

    // Lets the score drift a little.
    void RandomRank();

    bool operator==(const PVPRankInfo&) const = default;

    int RankIndex = 0;
    std::string Name;
    int FlagIndex = 0;
    int Score = 0;
};

// A row of the table "PVPRank" is a line of the ladder as it first stands.
using PVPRankData = PVPRankInfo;

}  // namespace twofold
