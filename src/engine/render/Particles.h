#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace twofold {

// Throws out small sprites that fly, fade and vanish: a burst, a stream, or both. It starts over whenever it is
// enabled. Lengths are in the node's units, so world units in the world and canvas units below a canvas.
class Particles : public WorldDrawable {
public:
    void Bind(Binder& bind) override;
    void Draw(Painter& painter, const Affine& worldToScreen) override;

    void Play();
    // Emits no more; what is in the air lives on.
    void Stop() { emitting_ = false; }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int Count() const { return static_cast<int>(particles_.size()); }
    void SetColor(const Color& color) { colors_ = {color}; }

private:
    struct Particle {
        Vec2 position, velocity;
        Vec2 birthplace;  // of the emitter, in the world
        float age, life, size, rotation, spin;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Emit(int count);

    SpritePtr sprite_;
    std::vector<Color> colors_{Color{}};
    int burst_ = 0;
    float rate_ = 0;      // a second
    float duration_ = 0;  // of the stream; 0 is for ever
    // Each particle draws these between x and y.
    Vec2 life_{0.6f, 0.6f}, speed_{1, 1}, size_{0.2f, 0.2f}, spin_{0, 0};
    float direction_ = 90;
    float spread_ = 360;
    Vec2 area_{0, 0};
    Vec2 gravity_{0, 0};
    float drag_ = 0;
    // Over a life from 0 to 1.
    Curve scale_{{{0, 1}}};
    Curve alpha_{{{0.5f, 1}, {1, 0}}};
    bool aligned_ = false;
    bool trail_ = false;
    bool unscaledTime_ = false;
    bool autoPlay_ = true;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0;
    float owed_ = 0;  // the fraction of a particle that the stream has yet to emit
};

}  // namespace twofold
