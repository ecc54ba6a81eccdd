/*
 * Keeps the fighters of one side and the link from each back to its team. AddMember sets both
 * ends, and ClearTeam undoes them while handing the fighters back to the pool.
 */
#include "battle/GameTeam.h"

#include <algorithm>
#include <utility>

#include "battle/GameManager.h"
#include "battle/fighters/Character.h"
#include "battle/fighters/CharacterHealth.h"
#include "foundation/util/Pool.h"

namespace twofold {

void GameTeam::AddMember(Character& c) {
    // A second add of the same fighter is ignored, so ClearTeam cannot despawn it twice.
    if (IsTeammate(c)) return;
    Members.emplace_back(&c);
    c.MyTeam = this;
}

bool GameTeam::IsTeammate(const Character& c) const {
    return std::ranges::any_of(Members, [&](const Ref<Character>& member) { return member == &c; });
}

bool GameTeam::IsAnyAlive() const {
    return std::ranges::any_of(Members,
                               [](const Ref<Character>& member) { return member && member->health->IsAlive(); });
}

void GameTeam::ClearTeam() {
    // The list is emptied before the first death, so code that a death sets off sees a team
    // without members and cannot disturb this loop.
    for (const auto& member : std::exchange(Members, {})) {
        if (!member) continue;
        member->health->DoDeath();
        // Follows DoDeath, because it clears MyTeam, which the handling of the death may still
        // read.
        member->Reset();
        GameManager::Ins()->HerosPool->Despawn(member->GetNode());
    }
}

}  // namespace twofold
