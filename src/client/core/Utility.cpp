/*
 * Drives the client's recurring work from the frame loop: the compose, game and PVE modules update
 * every frame, while timers and the saving of running times share a check about once a second.
 * Callers add timers by date or by interval, and the check emits those that are due. It also loads
 * the shared templates on creation, saves modules on pause and quit, and passes video requests to
 * the client's video port.
 */
#include "client/core/Utility.h"

#include <utility>
#include <vector>

#include "client/compose/ComposeModule.h"
#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/ports/VideoPort.h"
#include "client/pve/PVEModule.h"
#include "client/skill/SkillModule.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "foundation/resources/UResources.h"
#include "foundation/util/SUtility.h"

namespace twofold {
namespace {

// In seconds of unscaled time. The comparison is strict, so a check comes at the first frame more
// than this after the last.
constexpr double kCheckTime = 1;

constexpr std::pair<TemplatePtr Utility::*, const char*> kPreloads[] = {
    {&Utility::goComposeItem, "UI/ComposeItem"},
    {&Utility::goAttrItem, "UI/AttrItem"},
    {&Utility::goHUDText_Normal, "HUD/HUDText_Normal"},
    {&Utility::goHUDText_Critical, "HUD/HUDText_Critical"},
    {&Utility::goHUDText_Cure, "HUD/HUDText_Cure"},
    {&Utility::goHUDText_Miss, "HUD/HUDText_Miss"},
    {&Utility::goHUDText_Attr, "HUD/HUDText_Attr"},
    {&Utility::goHUDText_Skill, "HUD/HUDText_Skill"},
    {&Utility::goHeroHUDBar, "HUD/HeroHUD"},
    {&Utility::goBossHUDBar, "HUD/BossHUD"},
    {&Utility::goEnemyHUDBar, "HUD/EnemyHUD"},
    {&Utility::goEffHit1, "Effect/Hit1"},
    {&Utility::goEffHit2, "Effect/Hit2"},
    {&Utility::goEffHit3, "Effect/Hit3"},
    {&Utility::goEffHit4, "Effect/Hit4"},
    {&Utility::goEffHit5, "Effect/Hit5"},
    {&Utility::goEffHit6, "Effect/Hit6"},
    {&Utility::goEffEquip, "Effect/Eff_Equip"},
    {&Utility::goEffBorn, "Effect/Born"},
};

// Takes the action by value, so that the routine itself keeps it alive while it waits.
Routine RunAfter(Utility::Action action, float delay) {
    co_await Seconds(delay);
    action();
}

}  // namespace

void Utility::OnCreate() {
    Singleton::OnCreate();
    for (const auto& [field, path] : kPreloads) this->*field = UResources::Load<Template>(path);
}

// The module pointers are null until Init, so nothing runs before the client is up. Saving comes
// after both kinds of timer, so it takes in what they have just changed.
void Utility::OnUpdate() {
    if (!Client::IsInited()) return;
    const Client& client = *Client::Ins();
    client.Compose->Update();
    client.Game->Update();
    client.PVE->Update();

    const double now = Clock::UnscaledTime();
    if (now - lastUpdateTimer_ <= kCheckTime) return;
    lastUpdateTimer_ = now;
    CheckTimers();
    CheckUpdateTimers(now);
    SaveRunningTimers();
}

// At each check, in the commit of the timers that also run about once a second.
void Utility::SaveRunningTimers() {
    Client::Ins()->Game->ToJsonValue();
    Client::Ins()->Compose->SaveAutoComposeTime();
}

void Utility::OnPause(bool paused) {
    if (paused) SaveModules();
}

void Utility::OnQuit() {
    SaveModules();
}

void Utility::SaveModules() {
    if (!Client::IsInited()) return;
    const Client& client = *Client::Ins();
    client.Compose->ToJsonValue();
    client.Skill->ToJsonValue();
    client.Player->ToJsonValue();
    client.Game->ToJsonValue();
}

// Searches the scene only while no canvas is held.
Canvas* Utility::UICamera() {
    if (!uiCamera_) uiCamera_ = Canvas::RootOf(Scenes::Find("Canvas"));
    return uiCamera_;
}

void Utility::Delay(Action action, float delay) {
    if (action) StartRoutine(RunAfter(std::move(action), delay));
}

// Callbacks with the same interval share one entry and its last run. One that joins a 5 s interval
// 3 s after a run is first called about 2 s later. Removal must pass the same interval.
void Utility::AddUpdateTimer(float time, const Object* owner, Action act) {
    listUpdateTimer_[time].func.Connect(owner, std::move(act));
}

void Utility::RemoveUpdateTimer(float time, const Object* owner) {
    // The entry is dropped by the next check, since this may be called from within one.
    if (const auto entry = listUpdateTimer_.find(time); entry != listUpdateTimer_.end()) {
        entry->second.func.DisconnectLatest(owner);
    }
}

// The date is on the scale of SUtility::Stamp_NowDateTime. One already past runs at the next
// check.
void Utility::AddTimer(std::int64_t date, const Object* owner, Action act) {
    listTimer_[date].Connect(owner, std::move(act));
}

// Finds nothing once a check has taken the timer out, so a call from then on does not stop it.
void Utility::RemoveTimer(std::int64_t date, const Object* owner) {
    const auto entry = listTimer_.find(date);
    if (entry == listTimer_.end()) return;
    entry->second.DisconnectLatest(owner);
    if (!entry->second.HasListeners()) listTimer_.erase(entry);
}

void Utility::CheckTimers() {
    // Taken out first, so that a timer added by one of these waits for the next check.
    const std::int64_t now = SUtility::Stamp_NowDateTime();
    std::vector<Signal<>> due;
    // Relies on the map being sorted by date: with 10, 20 and 30 waiting and now at 20, it takes
    // out 10 and 20 and stops.
    while (!listTimer_.empty() && listTimer_.begin()->first <= now) {
        due.push_back(std::move(listTimer_.extract(listTimer_.begin()).mapped()));
    }
    for (const Signal<>& timer : due) timer.Emit();
}

void Utility::CheckUpdateTimers(double now) {
    for (auto& [interval, timer] : listUpdateTimer_) {
        // Tested only at a check, so an interval of 5 last run at 100 is skipped at 105 and runs
        // at the check after. A late run is not made up for, since the next interval counts from
        // now.
        if (now - timer.lastUpdateTime <= interval) continue;
        timer.lastUpdateTime = now;
        timer.func.Emit();
    }
    std::erase_if(listUpdateTimer_, [](const auto& entry) { return !entry.second.func.HasListeners(); });
}

// Without a ready video neither callback runs. Otherwise finishCb runs only if the video was
// watched, so a reward can hang on it.
void Utility::Ads_ShowVideo(Action finishCb, const std::string& placement, Action startCb) {
    VideoPort& video = Client::Ins()->Video();
    if (!video.IsVideoReady("")) return;
    video.ShowVideo(placement, std::move(startCb), [finishCb = std::move(finishCb)](bool watched) {
        if (watched && finishCb) finishCb();
    });
}

// Here finishCb runs whatever the port reports, so the caller can simply carry on from it.
void Utility::ShowInter(const std::string& placement, Action startCb, Action finishCb) {
    Client::Ins()->Video().ShowInter(placement, std::move(startCb), [finishCb = std::move(finishCb)](bool) {
        if (finishCb) finishCb();
    });
}

void Utility::Ads_ShowBanner() {
    Client::Ins()->Video().ShowBanner("");
}

// May be called without a client root, and then does nothing.
void Utility::Ads_HideBanner() {
    if (const Client* client = Client::Ins()) client->Video().HideBanner();
}

}  // namespace twofold
