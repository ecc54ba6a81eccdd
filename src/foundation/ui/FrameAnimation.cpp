/*
 * Counts the sprite changes since Init and divides them by the number of sprites to tell when the
 * run is over.
 */
#include "foundation/ui/FrameAnimation.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"

namespace twofold {

void FrameAnimation::Bind(Binder& bind) {
    bind.Field("EffectImage", EffectImage);
    bind.Field("sprites", sprites);
    bind.Field("changeInterval", changeInterval);
    bind.Field("round", round);
    // Init takes the first sprite and OnUpdate divides by their number.
    if (sprites.empty()) bind.Fail("FrameAnimation needs sprites");
}

void FrameAnimation::Init(std::function<void()> callBack) {
    callBack_ = std::move(callBack);
    framesShown_ = 0;
    timer_ = 0;
    running_ = true;
    EffectImage->SetSprite(sprites.front());
}

void FrameAnimation::OnUpdate() {
    if (!running_) return;
    timer_ += Clock::Delta();
    if (timer_ <= changeInterval) return;
    timer_ = 0;
    EffectImage->SetSprite(sprites[++framesShown_ % sprites.size()]);
    // With 5 sprites and `round` 4 the run ends at the 25th change, as 25 / 5 = 5.
    if (static_cast<int>(framesShown_ / sprites.size()) <= round) return;

    // Before the callback, which may start another run.
    running_ = false;
    GetNode()->SetActive(false);
    if (const auto callBack = std::exchange(callBack_, {})) callBack();
}

TWOFOLD_COMPONENT(FrameAnimation);

}  // namespace twofold
