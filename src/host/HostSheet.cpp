#include "host/HostSheet.h"

#include "engine/async/Routine.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Input.h"

namespace twofold {
namespace {

// One for the bridge to deliver an answer, and one for the game to act on it.
constexpr int kAnswerFrames = 2;

// Until then the sheet keeps taps and the back key from the dialog that is about to grant the reward.
Routine DestroyOnceAnswered(Ref<Node> sheet) {
    for (int frame = 0; frame < kAnswerFrames; ++frame) co_await NextFrame();
    sheet->Destroy();
}

}  // namespace

TWOFOLD_COMPONENT(HostSheet);

void HostSheet::Bind(Binder& bind) {
    bind.Action("Confirm", &HostSheet::Confirm);
    bind.Action("Cancel", &HostSheet::Cancel);
}

// Or the key would close the dialog underneath, which is waiting for the answer.
void HostSheet::OnCreate() {
    Input::ReserveBackKey(this);
}

void HostSheet::OnUpdate() {
    if (Input::TakeBackKey(this)) Cancel();
}

void HostSheet::Close(bool confirmed) {
    if (std::exchange(isClosed_, true)) return;
    if (confirmed) {
        StartRoutine(DestroyOnceAnswered(GetNode()));
    } else {
        GetNode()->Destroy();
    }
    if (const auto onClosed = std::exchange(OnClosed, nullptr)) onClosed(confirmed);
}

}  // namespace twofold
