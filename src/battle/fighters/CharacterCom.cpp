/*
 * Sets c and enlists with that Character on creation; overrides of OnCreate must call this before
 * using c.
 */
#include "battle/fighters/CharacterCom.h"

#include "battle/fighters/Character.h"
#include "engine/scene/Node.h"

namespace twofold {

Character& CharacterCom::C() const {
    return *c;
}

void CharacterCom::OnCreate() {
    c = GetComponent<Character>();
    c->CharacterComs.emplace_back(this);
}

}  // namespace twofold
