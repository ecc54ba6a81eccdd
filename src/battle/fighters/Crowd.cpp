#include "battle/fighters/Crowd.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "battle/GameTeam.h"
#include "battle/fighters/CharacterFigure.h"
#include "battle/fighters/Fighter.h"
#include "battle/map/WalkGrid.h"

namespace twofold {
namespace {

using Fighters = std::span<const Ref<Character>>;

// The share of the way to its post that a figure is pulled in one call.
constexpr float kPull = 0.15f;
// How far behind the front line those stand who shoot.
constexpr float kShooterDepth = 2.2f;
constexpr Vec2 kMaxOffset{3, 2.2f};
// The share of its sidestep that a figure keeps when that has taken it off the road.
constexpr float kOffRoadKeep = 0.8f;
// A hint that whoever is drawn behind should stand further up, which also parts exact twins.
constexpr Vec2 kBehindBias{0, 0.45f};

// Midway between the foremost fighters of the two sides, or just ahead of a side that is alone.
float FrontLine(Fighters living, const GameTeam& leftTeam) {
    constexpr float kNobody = std::numeric_limits<float>::max();
    float left = -kNobody;
    float right = kNobody;
    for (const Character* fighter : living) {
        const float x = fighter->Position().x;
        const float half = fighter->figure->Room().x;
        if (fighter->MyTeam == &leftTeam) {
            left = std::max(left, x + half);
        } else {
            right = std::min(right, x - half);
        }
    }
    if (left == -kNobody) return right;
    return right == kNobody ? left : (left + right) / 2;
}

const Character* MeleeTargetOf(const Character& fighter) {
    return fighter.attack->Weapon ? fighter.attack->AttackTarget.Get() : nullptr;
}

// The offset that puts a figure on its side of the line and, if it swings a weapon, level with its target.
Vec2 PostOf(const Character& fighter, Fighters living, float line, float forward) {
    const bool isInMelee = fighter.attack->Weapon || std::ranges::any_of(living, [&](const Character* other) {
                               return MeleeTargetOf(*other) == &fighter;
                           });
    const float depth = isInMelee ? fighter.figure->Room().x : kShooterDepth;
    const Vec2 position = fighter.Position();
    const float tooFar = std::max(0.0f, (position.x - line) * forward + depth);
    const Character* target = MeleeTargetOf(fighter);
    return {-forward * tooFar, target ? (target->figure->Spot().y - position.y) / 2 : 0};
}

// A figure's room rises from its feet, so a tall one needs more of it behind than in front.
Vec2 MiddleOf(const CharacterFigure& figure) {
    return figure.Spot() + Vec2(0, figure.Room().y);
}

void PushApart(CharacterFigure& behind, CharacterFigure& front) {
    // In units of the room that the two need, where they just touch at a distance of 1.
    const Vec2 room = behind.Room() + front.Room();
    const Vec2 apart = (MiddleOf(behind) - MiddleOf(front)) / room;
    const float squaredDistance = SquaredLength(apart);
    if (squaredDistance >= 1) return;
    const Vec2 push = Normalized(apart + kBehindBias) * room * (1 - std::sqrt(squaredDistance));
    // The larger figure gives less ground.
    const float behindShare = front.Room().x / room.x;
    behind.WantedOffset += push * behindShare;
    front.WantedOffset -= push * (1 - behindShare);
}

}  // namespace

void SpreadCrowd(Fighters fighters, const GameTeam& leftTeam, const WalkGrid& road) {
    const Fighters living(fighters.begin(),
                          std::ranges::find_if(fighters, [](const Character* c) { return !c->health->IsAlive(); }));
    const float line = FrontLine(living, leftTeam);
    for (const Character* fighter : living) {
        Vec2& offset = fighter->figure->WantedOffset;
        offset = Lerp(offset, PostOf(*fighter, living, line, fighter->MyTeam == &leftTeam ? 1 : -1), kPull);
    }
    for (std::size_t i = 0; i < living.size(); ++i) {
        CharacterFigure& figure = *living[i]->figure;
        for (const Character* other : living.subspan(i + 1)) PushApart(figure, *other->figure);
        figure.WantedOffset = glm::clamp(figure.WantedOffset, -kMaxOffset, kMaxOffset);
        if (!road.Contains(Cell(glm::round(figure.Spot())))) figure.WantedOffset.y *= kOffRoadKeep;
    }
}

}  // namespace twofold
