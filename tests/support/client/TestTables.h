#pragma once

#include "foundation/json/Json.h"

namespace twofold {

// A table in the form that the game data uses, from its column names and rows.
inline JObject MakeTable(const JArray& columns, const JArray& rows) {
    return {{"Columes", columns}, {"Values", rows}};
}

// Small game data with round numbers, so that rebalancing the real tables never breaks a test of the rules.
//  - Heroes: five professions of 50 levels, with 100 x level HP and attack; enemy 6001; boss 7001.
//    The Soldier has a sword and the skills 101 and 102, the others the one skill profession x 100 + 1.
//  - Campaign: 1001 to 1013, every fourth a boss; map level n pays 10 x n gold a kill and 3 x n a minute offline.
//  - Buying: a best card of level n buys level max(1, n - 2) for 100 x n.
//  - Equipment: kinds 1 (sword), 2 (bow), 3 (helmet), 4 (suit), 5 (shoes), 6 (ring), 7 (ring, from level 10);
//    every base value is 100 x level; grade g has g specials.
//  - Transfer: level n needs 10 x n x n experience. Path 1 gives +10 % attack twice and then +20 % to skill 101;
//    path 2 gives +50 % HP three times.
JObject MakeTestTables();

}  // namespace twofold
