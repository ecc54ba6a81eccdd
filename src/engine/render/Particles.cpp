/*
 * Simulates and draws a node's short-lived sprites. Play only notes what is owed; each update
 * first ages, moves and removes the living particles and then emits the whole ones due, so a new
 * one first moves in the update after its birth. Positions are kept relative to the emitter, and
 * Draw carries them to the screen through the node's transform.
 */
#include "engine/render/Particles.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

namespace twofold {
namespace {

constexpr int kMostParticles = 500;

float DrawBetween(Vec2 range) {
    return Lerp(range.x, range.y, Random::Cosmetic().Value());
}

}  // namespace

TWOFOLD_COMPONENT(Particles);

void Particles::Bind(Binder& bind) {
    WorldDrawable::Bind(bind);
    bind.Field("sprite", sprite_);
    bind.Field("color", colors_);
    bind.Field("burst", burst_);
    bind.Field("rate", rate_);
    bind.Field("duration", duration_);
    bind.Field("life", life_);
    bind.Field("speed", speed_);
    bind.Field("size", size_);
    bind.Field("spin", spin_);
    bind.Field("direction", direction_);
    bind.Field("spread", spread_);
    bind.Field("area", area_);
    bind.Field("gravity", gravity_);
    bind.Field("drag", drag_);
    bind.Field("scale", scale_);
    bind.Field("alpha", alpha_);
    bind.Field("aligned", aligned_);
    bind.Field("trail", trail_);
    bind.Field("unscaledTime", unscaledTime_);
    bind.Field("autoPlay", autoPlay_);
    // Draw divides by a particle's life and by the largest size.
    if (std::min({life_.x, life_.y, size_.x, size_.y}) <= 0) bind.Fail("life and size must be positive");
    if (colors_.empty()) bind.Fail("color is empty");
}

void Particles::OnEnable() {
    if (autoPlay_) Play();
}

void Particles::OnDisable() {
    Stop();
    particles_.clear();
}

void Particles::Play() {
    emitting_ = true;
    elapsed_ = 0;
    // The burst waits for the update: a pooled effect is often put in its place after it is enabled.
    owed_ = static_cast<float>(burst_);
}

void Particles::OnUpdate() {
    const float delta = unscaledTime_ ? Clock::UnscaledDelta() : Clock::Delta();
    // Dividing, rather than subtracting a share, keeps a long frame from turning the velocity
    // round: a drag of 2 over half a second gives 1 / (1 + 1), which halves it.
    const float slowing = 1 / (1 + drag_ * delta);
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity = (particle.velocity + gravity_ * delta) * slowing;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!emitting_) return;
    elapsed_ += delta;
    owed_ += rate_ * delta;
    const int due = static_cast<int>(owed_);
    // All that is due is paid off, even what the limit below keeps from being emitted, so a full
    // effect builds up no backlog.
    owed_ -= static_cast<float>(due);
    Emit(std::min(due, kMostParticles - Count()));
    // Without a rate there is only the burst, which this first update has just emitted.
    if (rate_ <= 0 || (duration_ > 0 && elapsed_ >= duration_)) Stop();
}

void Particles::Emit(int count) {
    RandomStream& dice = Random::Cosmetic();
    for (int i = 0; i < count; ++i) {
        // The spread is centred on the direction: 90 with a spread of 60 gives headings from 60 to
        // 120 degrees.
        const float heading = Radians(direction_ + spread_ * (dice.Value() - 0.5f));
        particles_.push_back({
            .position = dice.InsideUnitCircle() * area_ * 0.5f,
            .velocity = Vec2(std::cos(heading), std::sin(heading)) * DrawBetween(speed_),
            .birthplace = GetNode()->Position(),
            .age = 0,
            .life = DrawBetween(life_),
            .size = DrawBetween(size_),
            .rotation = spin_ == Vec2(0) ? 0 : dice.Range(0.0f, 360.0f),
            .spin = DrawBetween(spin_),
            .color = colors_[static_cast<std::size_t>(dice.Range(0, static_cast<int>(colors_.size())))],
        });
    }
}

void Particles::Draw(Painter& painter, const Affine& worldToScreen) {
    // All are drawn as the largest, scaled down, so that they share a picture.
    const float largest = std::max(size_.x, size_.y);
    const Rect area = sprite_ ? sprite_->Bounds(sprite_->Size().x / largest) : Rect::Around({0, 0}, Vec2(largest));
    Affine emitter = ToScreen(worldToScreen);
    for (const Particle& particle : particles_) {
        // Only the origin is replaced, so a particle stays where it was born while the node's
        // present rotation and scale still apply to it.
        if (trail_) emitter.origin = worldToScreen.Apply(particle.birthplace);
        const float progress = particle.age / particle.life;
        // Measured from straight up: flying up gives 0 degrees, flying right gives -90.
        const float rotation =
            aligned_ ? Degrees(std::atan2(-particle.velocity.x, particle.velocity.y)) : particle.rotation;
        // With sizes from 0.2 to 0.4, a particle of 0.2 starts from a scale of 0.5, which the
        // curve then multiplies.
        const Vec2 scale(particle.size / largest * scale_.Evaluate(progress));
        painter.DrawSprite(sprite_.get(), area, emitter * Affine::From(particle.position, rotation, scale),
                           {particle.color.WithAlpha(particle.color.a * alpha_.Evaluate(progress))});
    }
}

}  // namespace twofold
