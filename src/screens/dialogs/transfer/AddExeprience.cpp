/*
 * Turns presses on a training button into experience for one of a hero's two paths. The pointer
 * handlers and OnUpdate tell a tap from a hold, and both signals end in AddExperience. That picks
 * between starting a path, which goes through the dialog, training one already held, which goes
 * through Train, and explaining why neither is possible. Slot 0 of the hero holds the main path
 * and slot 1 the vice one.
 */
#include "screens/dialogs/transfer/AddExeprience.h"

#include <utility>

#include "battle/fighters/Hero.h"
#include "client/core/Client.h"
#include "client/game/HeroInfo.h"
#include "client/player/PlayerModule.h"
#include "client/transfer/TransferInfo.h"
#include "client/transfer/TransferModule.h"
#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/FrameAnimation.h"
#include "screens/dialogs/transfer/TransferDialog.h"

namespace twofold {
namespace {

using LocalizedUtil::T;

// Without a badge nothing is trained, and no path becomes the main or the vice one: the main path is chosen for good,
// by a press that pays for it, not by a tap that buys nothing.
bool HasBadge() {
    return Client::Ins()->Player->WarriorBadges() > 0;
}

}  // namespace

void AddExeprience::Bind(Binder& bind) {
    bind.Required("type", type);
    bind.Field("frameAnimation", frameAnimation);
}

void AddExeprience::OnCreate() {
    SinglePressEvent.Connect(this, &AddExeprience::AddExperience);
    LongPressEvent.Connect(this, &AddExeprience::AddExperience);
}

void AddExeprience::OnPointerDown(const PointerEvent& /*event*/) {
    isPointDown = true;
    longPressInvoked = false;
    invokeTime = Clock::Time();
}

void AddExeprience::OnPointerUp(const PointerEvent& /*event*/) {
    // Leaving the button has already cleared the flag, so a release after that is no tap.
    const bool wasDown = std::exchange(isPointDown, false);
    // A release after 0.3 seconds is a tap, and one after 0.7 does nothing: too long for a tap,
    // too short for a hold.
    if (wasDown && !longPressInvoked && Clock::Time() - invokeTime < singleInterval) SinglePressEvent.Emit();
}

void AddExeprience::OnUpdate() {
    if (!isPointDown || Clock::Time() - invokeTime <= longInterval) return;
    // The count starts again here, so a press held for 2.5 seconds trains twice, just after 1 and
    // 2 seconds. The flag set next keeps the release from adding a tap.
    invokeTime = Clock::Time();
    longPressInvoked = true;
    LongPressEvent.Emit();
}

void AddExeprience::AddExperience() {
    if (!Hero || !Hero->Info) return;
    HeroInfo& info = *Hero->Info;
    TransferDialog& dialog = *TransferDialog::Ins();
    TransferInfo* main = info.transferInfos[0].get();
    TransferInfo* vice = info.transferInfos[1].get();
    if (!main) {
        // The first path trained takes slot 0, whichever button was pressed.
        if (HasBadge()) dialog.SetHeroTransferInfo(type, 0);
    } else if (!main->IsMaxLevel()) {
        if (type == main->TransferType) {
            Train(*main);
        } else {
            const auto titleOf = [&info](int path) {
                return Client::Ins()->Transfer->GetTitleByType(info.Data->ProfessionType, path);
            };
            // The main path is not full, so the tip names it first and then the path that has to
            // wait.
            CommonTip::Show(T("AFTER_FULL_LEVEL_CAN_UPGRADE", titleOf(main->TransferType), titleOf(type)));
        }
    } else {
        if (type == main->TransferType) CommonTip::Show(T("MAX_LEVEL_NOT_CLICK"));
        if (vice && vice->IsMaxLevel()) {
            if (type == vice->TransferType) CommonTip::Show(T("MAX_LEVEL_NOT_CLICK"));
            // With both paths full there is nothing left to train, and the panel needs no refresh.
            return;
        }
        if (vice && type == vice->TransferType) {
            Train(*vice);
        } else if (!vice && type != main->TransferType && HasBadge()) {
            // The remaining path may start only now that the main one is full; it goes into slot
            // 1.
            dialog.SetHeroTransferInfo(type, 1);
        }
    }
    dialog.RefreshPanel(Hero);
}

void AddExeprience::Train(TransferInfo& path) {
    if (!HasBadge()) return;
    const int levelBefore = path.Level();
    path.AddExp();
    // Without a new level the attributes stay as they are, so the sound is enough.
    if (path.Level() == levelBefore) return AudioManager::PlaySfx("Audio/buy");
    Hero->Info->CalcAttrAndAnnounce();
    CommonTip::Show(T("SUCCESS_LEVEL_UP"));
    AudioManager::PlaySfx("Audio/levelup");
    frameAnimation->GetNode()->SetActive(true);
    frameAnimation->Init();
}

TWOFOLD_COMPONENT(AddExeprience);

}  // namespace twofold
