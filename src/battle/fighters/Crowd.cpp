#include "battle/fighters/Crowd.h"

#include <algorithm>
#include <cmath>

#include "battle/fighters/Character.h"
#include "battle/fighters/CharacterFigure.h"
#include "battle/fighters/CharacterHealth.h"

namespace twofold {
namespace {

// The share of its offset that a figure keeps from one call to the next when nobody is near.
constexpr float kKeep = 0.9f;
constexpr float kMaxOffset = 1.1f;
// A hint that whoever is drawn behind should stand further up, which also parts exact twins.
constexpr Vec2 kBehindBias{0.02f, 0.12f};

void PushApart(CharacterFigure& behind, CharacterFigure& front) {
    // In units of the room that the two need, where they just touch at a distance of 1.
    const Vec2 room = behind.Room() + front.Room();
    const Vec2 apart = (behind.Spot() - front.Spot()) / room;
    const float squaredDistance = SquaredLength(apart);
    if (squaredDistance >= 1) return;
    const Vec2 push = Normalized(apart + kBehindBias) * room * (1 - std::sqrt(squaredDistance));
    // The larger figure gives less ground.
    const float behindShare = front.Room().x / room.x;
    behind.WantedOffset += push * behindShare;
    front.WantedOffset -= push * (1 - behindShare);
}

}  // namespace

void SpreadCrowd(std::span<const Ref<Character>> fighters) {
    const auto firstDead =
        std::ranges::find_if(fighters, [](const Ref<Character>& c) { return !c->health->IsAlive(); });
    const std::span living(fighters.begin(), firstDead);
    for (const auto& fighter : living) fighter->figure->WantedOffset *= kKeep;
    for (std::size_t i = 0; i < living.size(); ++i) {
        CharacterFigure& figure = *living[i]->figure;
        for (const auto& other : living.subspan(i + 1)) PushApart(figure, *other->figure);
        const float length = Length(figure.WantedOffset);
        if (length > kMaxOffset) figure.WantedOffset *= kMaxOffset / length;
    }
}

}  // namespace twofold
