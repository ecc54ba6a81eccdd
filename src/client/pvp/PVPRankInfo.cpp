/*
 * Turns a ladder line into JSON and back under the same three keys, and shifts its score at
 * random; the rank stays stale until the ladder is sorted again.
 */
#include "client/pvp/PVPRankInfo.h"

#include "client/core/Saturate.h"
#include "engine/core/Random.h"
#include "foundation/json/Json.h"

namespace twofold {

PVPRankInfo PVPRankInfo::FromJson(const JObject& json) {
    return {.Name = json["Name"].OptString(), .FlagIndex = json["FlagIndex"].OptInt(), .Score = json["Score"].OptInt()};
}

JObject PVPRankInfo::ToJson() const {
    return {{"Name", Name}, {"FlagIndex", FlagIndex}, {"Score", Score}};
}

void PVPRankInfo::RandomRank() {
    constexpr int kDrift = 10;
    Score = SaturatingAdd(Score, Random::Range(-kDrift, kDrift));
}

}  // namespace twofold
