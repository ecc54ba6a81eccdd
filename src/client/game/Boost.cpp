/*
 * Counts down one boost's remaining seconds and flips its effect when they start and run out. Load
 * parks the stored value in savedSeconds_, and Restore or Add moves it into seconds_. Until then
 * Save writes nothing, so the stored time is not replaced by a count that lacks it.
 */
#include "client/game/Boost.h"

#include <algorithm>
#include <utility>

#include "foundation/data/PlayerPrefsAES.h"

namespace twofold {

Boost::Boost(const char* key, float unitSeconds, float maxSeconds, std::function<void(bool on)> switchEffect)
    : key_(key), unitSeconds_(unitSeconds), maxSeconds_(maxSeconds), switchEffect_(std::move(switchEffect)) {}

void Boost::SetSeconds(float seconds) {
    seconds_ = std::clamp(seconds, 0.0f, maxSeconds_);
}

void Boost::Load() {
    savedSeconds_ = PlayerPrefsAES::GetFloat(key_, 0);
}

void Boost::Restore() {
    TakeSavedSeconds();
    if (seconds_ > 0) switchEffect_(true);
}

void Boost::Add(float units) {
    TakeSavedSeconds();
    // With 300 seconds a unit and a cap of 1500, one unit on top of 1400 gives 1500, not 1700.
    SetSeconds(seconds_ + units * unitSeconds_);
    if (seconds_ > 0) switchEffect_(true);
}

void Boost::RunDown(float elapsed) {
    if (seconds_ <= 0) return;
    SetSeconds(seconds_ - elapsed);
    if (seconds_ <= 0) switchEffect_(false);
}

void Boost::Save() const {
    if (!savedSeconds_) PlayerPrefsAES::SetFloat(key_, seconds_);
}

void Boost::TakeSavedSeconds() {
    SetSeconds(seconds_ + std::exchange(savedSeconds_, std::nullopt).value_or(0));
}

}  // namespace twofold
