#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace twofold {

class Character;

// One side of a fight. Owned by the running mode.
class GameTeam : public Object {
public:
    std::vector<Ref<Character>> Members;

    void AddMember(Character& c);
    bool IsTeammate(const Character& c) const;
    bool IsAnyAlive() const;
    // Kills the members and returns them to the fighter pool.
    void ClearTeam();
};

}  // namespace twofold
