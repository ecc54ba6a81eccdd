#include "tutorials/guides/ScriptedGuide.h"

#include "battle/GameManager.h"
#include "battle/modes/GameInfoBase.h"
#include "client/core/Client.h"
#include "client/guide/GuideModule.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Input.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/ModMenu.h"
#include "tutorials/overlay/GuideTip.h"

namespace twofold {
namespace {

// A boss fight has no clock of its own, and the player must not be locked out of one that neither side can win.
constexpr double kLongestFightSeconds = 120;

// Thrown by a step to leave the script.
struct CutShort {};
struct Postponed {};
struct OtherStep {};

bool IsCampaignRunning() {
    return Client::Ins()->Battle().Mode() == GameMode::Normal;
}

bool IsFightDecided() {
    return GameManager::GameInfo && GameManager::GameInfo->IsGameEnd;
}

}  // namespace

// A restart of the client ends a guide wherever it stands.
ScriptedGuide::~ScriptedGuide() {
    running_.Stop();
    if (IsActive) Input::SetEnabled(true);
}

void ScriptedGuide::CheckGuide() {
    if (!CantGuide() && IsDue()) running_ = StartFreeTask(Run());
}

Routine ScriptedGuide::Run() {
    IsActive = true;
    GuideTip::Ins()->onClick = [self = Ref(this)] {
        if (self) self->OnStepDone();
    };
    bool completed = false;
    bool atOtherStep = false;
    try {
        co_await Script(Step());
        completed = true;
    } catch (const Postponed&) {
        Release();
        co_return;
    } catch (const OtherStep&) {
        atOtherStep = true;
    } catch (const CutShort&) {
        Log::Info("[{}] Cut short", GuideName);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
    Release();
    SetIsEnd(true);
    OnEnded();

    const GuideModule& guides = *Client::Ins()->Guide;
    BaseGuide* next = atOtherStep ? NextAfterOtherStep(guides) : Next(guides);
    if (!next) co_return;
    // What stopped the script may still need the player, as the dialog of a lost fight does.
    if (!completed) co_await Until([&guides] { return IsBoardClear() && !guides.IsGuiding(); });
    next->CheckGuide();
}

void ScriptedGuide::EndAtOtherStep() {
    throw OtherStep{};
}

void ScriptedGuide::Release() {
    GuideTip::Ins()->onClick = nullptr;
    GuideTip::Hide();
    Input::SetEnabled(true);
    IsActive = false;
}

void ScriptedGuide::Show(const Tip& tip) {
    IsStepDone = false;
    if (!GuideTip::Show(LocalizedUtil::T(tip.key), tip.offset, tip.path, tip.finger)) throw CutShort{};
}

Routine ScriptedGuide::Ask(Tip tip) {
    Show(tip);
    Input::SetEnabled(true);
    // The back key can close the dialog that the tip is about.
    co_await Until([this] { return CheckIsStepDone() || !GuideTip::Ins()->Target(); });
    if (!CheckIsStepDone()) throw CutShort{};
}

Wait ScriptedGuide::Pause(float seconds) {
    Input::SetEnabled(false);
    return Seconds(seconds);
}

Routine ScriptedGuide::WatchFight() {
    Input::SetEnabled(false);
    const double limit = Clock::Time() + kLongestFightSeconds;
    co_await Until([limit] { return IsFightDecided() || IsCampaignRunning() || Clock::Time() > limit; });
    if (!IsFightDecided()) throw CutShort{};
}

void ScriptedGuide::PostponeUnlessDue() const {
    if (!IsDue()) throw Postponed{};
}

bool ScriptedGuide::IsBoardClear() {
    return IsCampaignRunning() && !ModMenu::Ins()->HasDialog();
}

}  // namespace twofold
