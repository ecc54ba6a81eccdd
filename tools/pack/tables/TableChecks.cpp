/*
 * Runs the checks in an order that has each one's preconditions tested first.
 */
#include "pack/tables/TableChecks.h"

namespace twofold {

void CheckTables(const GameTables& tables) {
    CheckHeroTables(tables);
    CheckFightTables(tables);
    CheckRewardTables(tables);
}

}  // namespace twofold
