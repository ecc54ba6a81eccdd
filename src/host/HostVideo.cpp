/*
 * Picks a scene and a hint at random when created, then adds up played time each frame until the
 * bound length is reached and confirms the HostSheet beside it.
 */
#include "host/HostVideo.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "host/HostSheet.h"

namespace twofold {
namespace {

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
    // An empty list makes at() throw.
    return choices.at(static_cast<size_t>(Random::Cosmetic().Range(0, static_cast<int>(choices.size()))));
}

}  // namespace

TWOFOLD_COMPONENT(HostVideo);

void HostVideo::Bind(Binder& bind) {
    bind.Required("seconds", seconds_);
    bind.Field("countdown", countdown_);
    bind.Field("ring", ring_);
    bind.Field("hint", hint_);
    bind.Required("hintKeys", hintKeys_);
    bind.Required("scenes", scenes_);
}

void HostVideo::OnCreate() {
    // Nothing here hides the other scenes, so they have to start out inactive.
    AnyOf(scenes_)->SetActive(true);
    hint_->SetText(LocalizedUtil::T(AnyOf(hintKeys_)));
    ShowCountdown();
}

void HostVideo::OnUpdate() {
    played_ += Clock::UnscaledDelta();
    // The sheet outlives its confirmation by a few frames, so this may run again; HostSheet
    // ignores the repeat.
    if (played_ >= seconds_) return GetComponent<HostSheet>()->Confirm();
    ShowCountdown();
}

void HostVideo::ShowCountdown() {
    const float left = seconds_ - played_;
    // Rounded up for the text: with 0.2 seconds left it still reads 1.
    countdown_->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    ring_->SetFillAmount(left / seconds_);
}

}  // namespace twofold
