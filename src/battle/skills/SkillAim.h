#pragma once

namespace twofold {

// Whom a cast is aimed at, which tells whether it is wasted once the caster's attack target has fallen. They stand in
// order: a skill whose conditions aim at several of these counts as aimed at the last of them.
enum class SkillAim {
    // Heals and boosts of the caster's own side, never wasted.
    OwnSide,
    // Any living opponent, or those round the caster: wasted only while none lives.
    Opponents,
    // The caster's attack target, or the place where it stands: wasted once it has fallen.
    Target,
};

}  // namespace twofold
