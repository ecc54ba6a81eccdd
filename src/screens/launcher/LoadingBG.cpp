/*
 * Moves the title screen's bar in three legs and then hides the screen. The first two legs have
 * random lengths and times; the last one, in Finish, waits for the client and runs to 100.
 * OnEnable and OnDisable keep the static `shown_` that IsShown reads.
 */
#include "screens/launcher/LoadingBG.h"

#include "client/core/Client.h"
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
    // Another title screen may have been enabled since, and its entry must survive this one's end.
    if (shown_.Get() == this) shown_ = nullptr;
}

void LoadingBG::OnStart() {
    RandomStream& dice = Random::Cosmetic();
    const float first = dice.Range(1.0f, kLongestFirstLeg);
    // The range starts at `first`, so the bar never runs backwards: after a first leg to 40, the
    // second ends between 40 and 100.
    const float second = dice.Range(first, kFull);
    const float quick = dice.Range(0.5f, 1.0f);
    const float slow = dice.Range(1.0f, 1.7f);
    Tween::Sequence(this)
        .Append(MoveBar(first, quick))
        .Append(MoveBar(second, slow))
        .Call([this, quick] { StartRoutine(Finish(quick)); })
        .SetUnscaled();
}

// However long the start waits, for the account service say, the title screen stays until the game can be shown.
Routine LoadingBG::Finish(float seconds) {
    co_await Until(Client::IsInited);
    Log::Info("加载完成");
    Tween::Sequence(this).Append(MoveBar(kFull, seconds)).Call([this] { GetNode()->SetActive(false); }).SetUnscaled();
}

Tween LoadingBG::MoveBar(float value, float seconds) const {
    return Tween::To(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

TWOFOLD_COMPONENT(LoadingBG);

}  // namespace twofold
