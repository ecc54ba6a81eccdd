#include "battle/fighters/CharacterFigure.h"

#include <cmath>

#include "battle/fighters/Fighter.h"
#include "battle/fighters/WeaponBase.h"
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"

namespace twofold {
namespace {

// The share of the way to its wanted place that a figure covers in a second.
constexpr float kGlideRate = 5;
// A glide that has further to go than the first of these looks like walking, until the second is left.
constexpr float kStepStart = 0.25f;
constexpr float kStepEnd = 0.08f;
// Differences smaller than these are not worth a step, or a turn.
constexpr float kSettledDistance = 0.02f;
constexpr float kTurnDistance = 0.15f;
// A swing for show goes at the pace of a real blow.
constexpr float kSwingSpeed = 1;

}  // namespace

TWOFOLD_COMPONENT(CharacterFigure);

void CharacterFigure::Bind(Binder& bind) {
    bind.Field("figure", figure_);
    bind.Field("overhead", overhead_);
    bind.Field("facing", facing_);
    bind.Field("gait", gait_);
    bind.Field("arm", arm_);
    bind.Field("sprBody", sprBody_);
    bind.Required("room", room_);
    bind.Field("flashColor", flashColor_);
    bind.Field("flashTime", flashTime_);
}

void CharacterFigure::OnCreate() {
    CharacterCom::OnCreate();
    sprBodyColor_ = sprBody_->GetColor();
}

void CharacterFigure::OnEnable() {
    WantedOffset = {};
    figure_->SetLocalPosition({});
    flashLeft_ = 0;
    sprBody_->SetColor(sprBodyColor_);
    Walk(false);
}

Vec2 CharacterFigure::Centre() const {
    return figure_->Position() + Character::kCentre;
}

Vec2 CharacterFigure::Spot() const {
    return c->Position() + WantedOffset;
}

void CharacterFigure::Flash() {
    if (flashLeft_ <= 0) flashLeft_ = 2 * flashTime_;
}

void CharacterFigure::Shoot() {
    arm_->Attack(c->move->NowDiection, kSwingSpeed);
}

void CharacterFigure::OnUpdate() {
    const float gap = Length(WantedOffset - Offset());
    if (gap > kSettledDistance) {
        figure_->SetAnchoredPosition(Lerp(Offset(), WantedOffset, Clamp01(kGlideRate * Clock::Delta())));
    }
    const bool isWalking = c->move->IsActive && (c->move->IsMoving || gap > (isWalking_ ? kStepEnd : kStepStart));
    if (isWalking != isWalking_) Walk(isWalking);
    Face();
    if (flashLeft_ > 0) FadeFlash();
}

void CharacterFigure::Walk(bool isWalking) {
    isWalking_ = isWalking;
    gait_->Play(isWalking ? "Run" : "Idle");
}

// Figures are drawn from the side, so one that goes straight up or down keeps its last turn.
void CharacterFigure::Face() {
    const Character* target = c->attack->AttackTarget;
    if (!target && !c->move->IsMoving) return;
    const float ahead =
        target ? target->figure->Spot().x - Spot().x : static_cast<float>(c->move->NextPos.x) - c->Position().x;
    const Vec2 scale = facing_->Scale();
    if (std::abs(ahead) > kTurnDistance && ahead * scale.x < 0) facing_->SetScale({-scale.x, scale.y});
}

void CharacterFigure::FadeFlash() {
    flashLeft_ = std::max(0.0f, flashLeft_ - Clock::Delta());
    sprBody_->SetColor(Lerp(flashColor_, sprBodyColor_, std::abs(flashLeft_ / flashTime_ - 1)));
}

}  // namespace twofold
