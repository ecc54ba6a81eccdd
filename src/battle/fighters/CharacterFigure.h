#pragma once

#include "battle/fighters/CharacterCom.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace twofold {

class Animator;
class SpriteRenderer;
class WeaponBase;

// How a fighter looks: it faces its way, bobs as it walks, flashes when hit and steps aside in a
// crowd. The rules never read any of this.
class CharacterFigure : public CharacterCom {
public:
    // How far from its place the figure would like to stand; it glides there.
    Vec2 WantedOffset{};

    void Bind(Binder& bind) override;

    // Stands in for the fighter's own node as the target of effects.
    Node& Figure() const { return *figure_; }
    // The same for bars and texts, raised to suit the fighter's height.
    Node& Overhead() const { return *overhead_; }
    // How far from its place the figure stands now.
    Vec2 Offset() const { return figure_->AnchoredPosition(); }
    // The middle of the body, in the world.
    Vec2 Centre() const;
    // Where the figure is heading, and half the width and depth that it needs there.
    Vec2 Spot() const;
    Vec2 Room() const { return room_; }

    // A flash that is already running goes on as it is.
    void Flash();
    // Swings a weapon that is only for show, because a shot does the damage.
    void Shoot();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnUpdate() override;
    void Face();
    void Walk(bool isWalking);
    void FadeFlash();

    Ref<Node> figure_;
    Ref<Node> overhead_;
    Ref<Node> facing_;
    Ref<Animator> gait_;
    Ref<WeaponBase> arm_;
    Ref<SpriteRenderer> sprBody_;
    Vec2 room_{};
    Color flashColor_;
    // Each half of the flash.
    float flashTime_ = 0.1f;

    Color sprBodyColor_;
    float flashLeft_ = 0;
    bool isWalking_ = false;
};

}  // namespace twofold
