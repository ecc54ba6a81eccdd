/*
 * Polls the storage state each frame and shows a tip when it changes between failing and working.
 */
#include "client/core/SaveAlarm.h"

#include "client/core/Client.h"
#include "client/ports/DialogPort.h"
#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"
#include "foundation/localization/LocalizedUtil.h"

namespace twofold {

void SaveAlarm::OnUpdate() {
    const bool isFailing = Preferences::IsFailing();
    const bool isDue = isFailing ? !hasWarned_ && Clock::UnscaledTime() >= nextWarning_ : hasWarned_;
    if (!isDue || !Client::IsInited()) return;

    hasWarned_ = isFailing;
    // Counts from the recovery tip: saving that works again at 100 s lets the next failure warn
    // from 160 s on.
    if (!isFailing) nextWarning_ = Clock::UnscaledTime() + kQuietSeconds;
    Client::Ins()->Dialogs().ShowTip(LocalizedUtil::T(isFailing ? "SAVE_FAILING" : "SAVE_WORKING_AGAIN"));
}

}  // namespace twofold
