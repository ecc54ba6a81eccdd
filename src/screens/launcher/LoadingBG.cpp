#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/UIBehaviour.h"

namespace twofold {

// The title screen, which hides the start of the game. Its bar follows no real progress.
class LoadingBG : public UIBehaviour {
public:
    void Bind(Binder& bind) override { bind.Field("slider", slider); }

private:
    static constexpr float kFull = 100;
    static constexpr float kLongestFirstLeg = 60;

    void OnStart() override {
        RandomStream& dice = Random::Cosmetic();
        const float first = dice.Range(1.0f, kLongestFirstLeg);
        const float second = dice.Range(first, kFull);
        const float quick = dice.Range(0.5f, 1.0f);
        const float slow = dice.Range(1.0f, 1.7f);
        Tween::Sequence(this)
            .Append(MoveBar(first, quick))
            .Append(MoveBar(second, slow))
            .Call([] { Log::Info("加载完成"); })
            .Append(MoveBar(kFull, quick))
            .Call([this] { GetNode()->SetActive(false); })
            .SetUnscaled();
    }

    Tween MoveBar(float value, float seconds) const {
        return Tween::To(slider, &Slider::Value, &Slider::SetValue, value, seconds);
    }

    Ref<Slider> slider;
};

TWOFOLD_COMPONENT(LoadingBG);

}  // namespace twofold
