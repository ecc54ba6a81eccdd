/*
 * Turns what the update manager reports into calls on the road, which are skipped while there is
 * none. A found patch moves `hasPatch` to downloading; the next pass moves it to installed and
 * restarts the client through RestartIfUpdate. The time of that pass also decides when a return to
 * the app asks for another check.
 */
#include "foundation/ui/ModMenu.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Engine.h"
#include "foundation/resources/UpdateManager.h"
#include "foundation/ui/ModTip.h"
#include "foundation/util/SUtility.h"
#include "foundation/util/TimeUtil.h"

namespace twofold {

void ModMenu::Bind(Binder& bind) {
    UIMod::Bind(bind);
    bind.Optional("goHUDRoot", goHUDRoot);
    bind.Optional("goBg", goBg);
    bind.Optional("goLoading", goLoading);
}

void ModMenu::LoadGame() {
    if (road_) road_->OpenBoardAndBattle();
}

void ModMenu::CheckUpdateIfNeed() {
    // A pass exactly 10800 seconds ago still holds; one second later a check goes out.
    if (!road_ || TimeUtil::Timestamp() - passUpdateTime <= kUpdateCheckSeconds) return;
    UpdateManager::Ins()->CheckUpdate(road_->UpdateCheckURL(), road_->UpdateCheckData(), this);
}

void ModMenu::RestartIfUpdate() {
    if (hasPatch != kPatchInstalled) return;
    if (road_) road_->RestartClient();
    hasPatch = kNoPatch;
}

int64_t ModMenu::GetFirstTime(int64_t time) {
    return std::max(time, SUtility::Stamp_Today_23_59_59());
}

void ModMenu::OnPassUpdate() {
    passUpdateTime = TimeUtil::Timestamp();
    // The time is static and would otherwise outlive the engine.
    Engine::Ins()->AtShutdown([] { passUpdateTime = 0; });
    if (hasPatch == kPatchDownloading) hasPatch = kPatchInstalled;
    RestartIfUpdate();
}

void ModMenu::OnFindMainUpdate(const std::string& /*info*/) {
    if (road_) road_->OfferMainUpdate([] { UpdateManager::Ins()->GoToMainUpdate(); });
}

void ModMenu::OnFindPatchUpdate(const std::string& info, float size) {
    Log::Info("Find patch: {}, {}", info, size);
    hasPatch = kPatchDownloading;
    UpdateManager::Ins()->GotoPatchUpdate();
}

void ModMenu::OnError(const std::string& error) {
    Log::Error("热更新出错: {}", error);
}

void ModMenu::OnPause(bool paused) {
    // Until a first pass is recorded, resuming asks for no check.
    if (!paused && passUpdateTime != 0 && road_ && road_->IsClientInited()) CheckUpdateIfNeed();
}

TWOFOLD_COMPONENT(ModMenu);
TWOFOLD_COMPONENT(ModTip);

}  // namespace twofold
