#include "client/player/PlayerModule.h"

#include <algorithm>
#include <utility>

#include "client/core/Client.h"
#include "client/core/Saturate.h"
#include "client/core/Utility.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerKeys.h"
#include "client/ports/DialogPort.h"
#include "client/ports/VideoPort.h"
#include "engine/async/Routine.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/resources/UResources.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/util/Atlas.h"
#include "foundation/util/DateTime.h"
#include "foundation/util/SUtility.h"

namespace twofold {
namespace {

constexpr float kDayCheckSeconds = 1;
constexpr double kOfflineVideoFactor = 4;
// The add-coin offer is worth this many kills.
constexpr double kKillsPerCoinOffer = 20;
constexpr int kFullActivity = 100;
// Spelled as the advertising networks know it.
constexpr const char* kVideoPlacement = "defaule";

constexpr std::pair<int, const ClientEvent*> kActivityMilestones[] = {
    {10, &GameModule::DailyBoxTo10}, {30, &GameModule::DailyBoxTo30},   {50, &GameModule::DailyBoxTo50},
    {80, &GameModule::DailyBoxTo80}, {100, &GameModule::DailyBoxTo100},
};

Routine ReportVideo(std::function<void(bool)> onDone, bool watched) {
    co_await NextFrame();
    onDone(watched);
}

}  // namespace

void PlayerModule::Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) {
    LoadWallet();
    LoadState();
    startedOnNewDay_ = isTomorrow();
    OnEachNewDay(this, &PlayerModule::OnRefreshInfo);
    // At once: from the first second on, this run's stamp ends the time away, and the board offers it a moment later.
    if (GetOfflineTime() >= OFFLINE_INTERNAL_TIME) KeepOfflineOffer(GetOfflineTime());
    Utility::Ins()->AddUpdateTimer(kDayCheckSeconds, this, [this] {
        isTomorrow();
        PlayerPrefsAES::SetLong(PlayerKeys::kLastSeenTime, SUtility::Stamp_NowDateTime());
    });
    BaseModule::Init(db, json, std::move(done));
}

void PlayerModule::LoadState() {
    activityPoints_ = PlayerPrefsAES::GetInt(PlayerKeys::kActivityPoints, 0);
    doubleActivity_ = PlayerPrefsAES::GetInt(PlayerKeys::kDoubleActivity, kDefaultDoubleActivity);
    isDoubleBtnClicked_ = PlayerPrefsAES::GetBool(PlayerKeys::kIsDoubleBtnClicked, false);
    isFirstOpenTransferDialog_ = PlayerPrefsAES::GetBool(PlayerKeys::kIsFirstOpenTransferDialog, true);
    firstLoginDay_ = PlayerPrefsAES::GetInt(PlayerKeys::kFirstLoginDay, 0);
    todayTime235959_ = PlayerPrefsAES::GetLong(PlayerKeys::kEndOfToday, 0);
    offlineTime_ = SavedLastSeen();
    carriedAway_ = SavedOfflineOffer();
    guide_ = PlayerPrefsAES::GetInt(PlayerKeys::kGuide, 0);
}

void PlayerModule::Destroy() {
    GetADCoins.RemoveAll();
    PushWatchAD.RemoveAll();
    EventOnTomorrow.Remove(this, &PlayerModule::OnRefreshInfo);
}

// The saved end of the day never moves back: with the clock put back a day, that day's end would let the day that has
// already begun begin again at the next start.
void PlayerModule::ToJsonValue() {
    isTomorrow();
    todayTime235959_ = std::max(todayTime235959_, SUtility::Stamp_Today_23_59_59());
    PlayerPrefsAES::SetLong(PlayerKeys::kEndOfToday, todayTime235959_);
    SetOfflineTime(SUtility::Stamp_NowDateTime());
    SetGuide(guide_);
}

bool PlayerModule::isTomorrow() {
    if (SUtility::Stamp_Today_00_00_00() < todayTime235959_) return false;
    todayTime235959_ = SUtility::Stamp_Today_23_59_59();
    PlayerPrefsAES::SetLong(PlayerKeys::kEndOfToday, todayTime235959_);
    EventOnTomorrow.Trigger();
    return true;
}

void PlayerModule::OnRefreshInfo() {
    SetActivityPoints(0);
    SetDoubleActivity(kDefaultDoubleActivity);
    SetIsDoubleBtnClicked(false);
}

bool PlayerModule::IsFirstLoginDay() {
    const int today = DateTime::Now().Day;
    if (firstLoginDay_ == 0) SetFirstLoginDay(today);
    return firstLoginDay_ == today;
}

void PlayerModule::SetFirstLoginDay(int dayOfMonth) {
    firstLoginDay_ = dayOfMonth;
    PlayerPrefsAES::SetInt(PlayerKeys::kFirstLoginDay, dayOfMonth);
}

bool PlayerModule::AddActivityPoints(int num) {
    if (num > kFullActivity) {
        SetActivityPoints(kFullActivity);
        return false;
    }
    SetActivityPoints(SaturatingAdd(activityPoints_, num));
    for (const auto& [points, event] : kActivityMilestones) {
        if (activityPoints_ == points) event->Trigger();
    }
    return true;
}

void PlayerModule::SetActivityPoints(int value) {
    activityPoints_ = value;
    PlayerPrefsAES::SetInt(PlayerKeys::kActivityPoints, value);
}

void PlayerModule::SetDoubleActivity(int value) {
    doubleActivity_ = value;
    PlayerPrefsAES::SetInt(PlayerKeys::kDoubleActivity, value);
}

void PlayerModule::SetIsDoubleBtnClicked(bool value) {
    isDoubleBtnClicked_ = value;
    PlayerPrefsAES::SetBool(PlayerKeys::kIsDoubleBtnClicked, value);
}

std::string PlayerModule::Name() const {
    return PlayerPrefsAES::GetString(PlayerKeys::kName, LocalizedUtil::T("NAMECLICK_ONENABLE"));
}

void PlayerModule::SetName(const std::string& name) {
    PlayerPrefsAES::SetString(PlayerKeys::kName, name);
}

int PlayerModule::FlagIndex() const {
    return PlayerPrefsAES::GetInt(PlayerKeys::kFlagIndex, 0);
}

void PlayerModule::SetFlagIndex(int index) {
    PlayerPrefsAES::SetInt(PlayerKeys::kFlagIndex, index);
}

void PlayerModule::SetIsFirstOpenTransferDialog(bool value) {
    isFirstOpenTransferDialog_ = value;
    PlayerPrefsAES::SetBool(PlayerKeys::kIsFirstOpenTransferDialog, value);
}

void PlayerModule::SetGuide(int index) {
    guide_ = index;
    PlayerPrefsAES::SetInt(PlayerKeys::kGuide, index);
}

// A pause or a quit restarts the time away but leaves an open offer as it is: it is still on screen.
void PlayerModule::SetOfflineTime(std::int64_t stamp) {
    offlineTime_ = stamp;
    carriedAway_ = 0;
    PlayerPrefsAES::SetLong(PlayerKeys::kOfflineTime, stamp);
    PlayerPrefsAES::SetLong(PlayerKeys::kLastSeenTime, stamp);
}

// The offer counts the time away up to now, so the next time away counts from now on, even if the game ends before the
// first second's stamp. A clock put back leaves the later stamp.
void PlayerModule::KeepOfflineOffer(std::int64_t secondsAway) {
    PlayerPrefsAES::SetLong(PlayerKeys::kOfflineOffer, secondsAway);
    PlayerPrefsAES::SetLong(PlayerKeys::kLastSeenTime, std::max(SavedLastSeen(), SUtility::Stamp_NowDateTime()));
}

void PlayerModule::DropOfflineOffer() {
    if (SavedOfflineOffer() != 0) PlayerPrefsAES::SetLong(PlayerKeys::kOfflineOffer, 0);
}

std::int64_t PlayerModule::SavedOfflineOffer() {
    return std::clamp<std::int64_t>(PlayerPrefsAES::GetLong(PlayerKeys::kOfflineOffer, 0), 0, OFFLINE_LIMIT_TIME);
}

// A game that ended without a pause or a quit, killed or out of power, was away from the last second that it ran.
// That stamp is written at every second, pause, quit and claim, so it is the latest; saves from before it have only
// the stamp of the last pause, quit or claim.
std::int64_t PlayerModule::SavedLastSeen() {
    return PlayerPrefsAES::GetLong(PlayerKeys::kLastSeenTime, PlayerPrefsAES::GetLong(PlayerKeys::kOfflineTime, 0));
}

// A clock put back takes nothing from an offer that is still open.
std::int64_t PlayerModule::GetOfflineTime() const {
    return std::min<std::int64_t>(carriedAway_ + SecondsSinceOfflineTime(), OFFLINE_LIMIT_TIME);
}

std::int64_t PlayerModule::SecondsSinceOfflineTime() const {
    const std::int64_t since =
        offlineTime_ > 0 ? std::max<std::int64_t>(SUtility::Stamp_NowDateTime() - offlineTime_, 0) : 0;
    return std::min<std::int64_t>(since, OFFLINE_LIMIT_TIME);
}

double PlayerModule::GetOfflineReward(std::int64_t hookTime, const std::function<void(double)>& onDone) {
    const int coinsPerMinute = Client::Ins()->Game->NowMapData()->Offine;
    RewardCoin = static_cast<float>(hookTime) / kSecondsPerMinute * static_cast<float>(coinsPerMinute);
    if (onDone) onDone(RewardCoin);
    return RewardCoin;
}

void PlayerModule::AdsGetOfflineReward(const std::function<void(double)>& onDone) {
    const double reward = RewardCoin * kOfflineVideoFactor;
    AddCoin(reward, true);
    if (onDone) onDone(reward);
}

double PlayerModule::GetAddCoinReward() const {
    return Client::Ins()->Game->NowMapData()->OutGold * kKillsPerCoinOffer;
}

// One video at a time: a second tap, or a second button, before the first video has answered gets no video, so that a
// reward is paid once for each video watched, whichever button or module asked for it.
void PlayerModule::ShowVideo(std::function<void(bool)> onDone) {
    if (isAwaitingVideo_) {
        if (onDone) onDone(false);
        return;
    }
    VideoPort& video = Client::Ins()->Video();
    if (!video.IsVideoReady("")) {
        Client::Ins()->Dialogs().ShowTip(LocalizedUtil::T("GAMECLIENT_PLAYERMODULE_SHOWVIDEO"));
        if (onDone) onDone(false);
        return;
    }
    const auto start = [] {
        if (AudioManager* audio = AudioManager::Ins()) audio->VideoPlayStart();
    };
    isAwaitingVideo_ = true;
    const auto answer = [this, onDone = std::move(onDone)](bool watched) {
        isAwaitingVideo_ = false;
        if (onDone) onDone(watched);
    };
    const auto finish = [client = Ref<Client>(Client::Ins()), answer](bool watched) {
        if (AudioManager* audio = AudioManager::Ins()) audio->VideoPlayCancel();
        if (client) client->StartRoutine(ReportVideo(answer, watched));
    };
    video.ShowVideo(kVideoPlacement, start, finish);
}

const Atlas* PlayerModule::AtlasNamed(const std::string& name) {
    std::shared_ptr<const Atlas>& atlas = atlases_[name];
    if (!atlas) atlas = UResources::Load<Atlas>(name);
    return atlas.get();
}

}  // namespace twofold
