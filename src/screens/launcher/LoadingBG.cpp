#include "screens/launcher/LoadingBG.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"

namespace twofold {

bool LoadingBG::IsShown() {
    return shown_ && shown_->GetNode()->IsActiveInHierarchy();
}

void LoadingBG::Bind(Binder& bind) {
    bind.Field("slider", slider);
}

void LoadingBG::OnEnable() {
    shown_ = this;
}

void LoadingBG::OnDisable() {
    if (shown_.Get() == this) shown_ = nullptr;
}

void LoadingBG::OnStart() {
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

Tween LoadingBG::MoveBar(float value, float seconds) const {
    return Tween::To(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

TWOFOLD_COMPONENT(LoadingBG);

}  // namespace twofold
