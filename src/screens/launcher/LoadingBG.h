#pragma once

#include "engine/async/Routine.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class Tween;

// The title screen, which hides the start of the game until the client is up. Its bar follows no real progress.
class LoadingBG : public UIBehaviour {
public:
    // Whether the title screen still hides the board.
    static bool IsShown();

    void Bind(Binder& bind) override;

private:
    static constexpr float kFull = 100;
    static constexpr float kLongestFirstLeg = 60;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    Routine Finish(float seconds);
    Tween MoveBar(float value, float seconds) const;

    static inline Ref<LoadingBG> shown_;
    Ref<Slider> slider;
};

}  // namespace twofold
