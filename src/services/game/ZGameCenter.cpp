/*
 * Records play sessions and accounts as logs and sends them to the game service. Init runs at the
 * start and on each resume: it reads the stored values the first time, continues or renews the
 * session, and makes sure that a Driver exists. The Driver's frames then reach Update, which
 * uploads batches, sends heartbeats and saves the session. Replies to uploads come back to
 * FinishUpload, which settles the batch in EventLog and takes new settings. Requests from Update
 * wait until baseAddress_ is set and started_ is empty.
 */
#include "services/game/ZGameCenter.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/crypto/Deflate.h"
#include "engine/crypto/Guid.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "foundation/resources/HttpManager.h"
#include "foundation/util/TimeUtil.h"
#include "services/PlatformServices.h"
#include "services/game/ZGameStorage.h"

namespace twofold {
namespace {

constexpr float kCheckLogsEvery = 1;
constexpr float kSaveSessionEvery = 5;

// Advances a timer, and starts it anew when it has reached `interval`.
bool Elapses(float& timer, float seconds, float interval) {
    timer += seconds;
    if (timer < interval) return false;
    // The excess is dropped: 0.9 plus 0.3 reaches an interval of 1 and leaves 0, so a long frame
    // fires once.
    timer = 0;
    return true;
}

std::string PathOf(std::string_view action) {
    // Feedback.RedPoint becomes /api/feedback/redpoint.
    return "/api/" + ReplaceAll(ToLowerAscii(action), ".", "/");
}

bool HoldsOpenLog(const JArray& logs) {
    return std::ranges::any_of(logs, [](const JToken& log) { return log.OptObject()["type"].OptString() == "open"; });
}

}  // namespace

// Brings the frames and the application's pause and resume to the centre.
class ZGameCenter::Driver : public Component {
public:
    Ref<ZGameCenter> Center;

private:
    void OnUpdate() override { Center->Update(Clock::UnscaledDelta()); }
    void OnLateUpdate() override { Center->ReleaseOnceStarted(); }
    void OnPause(bool paused) override {
        if (paused) {
            MarkAlive();
        } else {
            // A resume runs Init with the config it already has, so a long pause ends the old
            // session.
            Center->Init(Center->appConfig_);
        }
    }
    void OnQuit() override { MarkAlive(); }
    void OnDestroy() override { MarkAlive(); }

    static void MarkAlive() { Preferences::SetString(ZGameStorage::kAliveKey, std::to_string(TimeUtil::Timestamp())); }
};

ZGameCenter* ZGameCenter::Ins() {
    return PlatformServices::Ins() ? &PlatformServices::Ins()->GameCenter : nullptr;
}

void ZGameCenter::Init(std::shared_ptr<const ZGameConfig> config) {
    if (!appConfig_) folder_ = ZGameFolder(Engine::Ins()->DataDir());
    // Hold comes before ReadStoredValues, because Open may already write logs there.
    // ReleaseOnceStarted calls the matching Release.
    if (started_) folder_.Hold();
    if (!appConfig_) ReadStoredValues();
    appConfig_ = std::move(config);
    ResumeOrRenewSession();
    if (!driver_) {
        // The restart that took the driver also took the answer to any upload.
        if (logs_.IsSendingLog()) logs_.EndUpload(false);
        Node* node = Node::Create("ZGameCenter");
        Scenes::Keep(node);
        Driver* driver = node->AddComponent<Driver>();
        driver->Center = this;
        driver_ = driver;
    }
    // Listeners get the stored config at once; TakeSettings emits again when the service sends
    // settings.
    OnConfigInited.Emit(config_);
}

void ZGameCenter::SetAccount(const std::string& uid, const std::string& name) {
    if (uid == curUid_) return;
    const int64_t now = TimeUtil::Timestamp();
    // A change of account splits the session, while the first account joins the one already
    // running.
    if (!curUid_.empty()) {
        LogClose(sessionID_, now);
        StartSession();
    }
    curUid_ = uid;
    logs_.AddLog({{"type", "login"}, {"time", now}, {"sid", sessionID_}, {"uid", uid}, {"name", name}});
}

// The body is a JSON object with the payload under P, deflated. cb may be empty, as the
// heartbeat's is.
void ZGameCenter::RequestAPI(const std::string& action, const JObject& payload,
                             std::function<void(const ZGameReply&)> cb) {
    HttpManager::SimplePostRaw(ServiceAddress(baseAddress_, PathOf(action)),
                               Deflate(JObject{{"P", payload}}.ToString()),
                               {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}},
                               [cb](const std::string& error, const WebRequest& reply) {
                                   if (cb) cb(ZGameReply::Read(error, reply.Body()));
                               });
}

// Needs Init first for appConfig_, and a cb that is not empty. A reply whose Ret is not a bool
// counts as false.
void ZGameCenter::CheckFeedbackRedPoint(const std::string& uid, std::function<void(bool)> cb) {
    RequestAPI("Feedback.RedPoint", {{"appId", appConfig_->AppID()}, {"udid", appConfig_->UDID()}, {"uid", uid}},
               [cb](const ZGameReply& reply) { cb(reply.Ret.GetBool().value_or(false)); });
}

std::string ZGameCenter::CheckUpdateURL() const {
    return ServiceAddress(baseAddress_, "/api/update/check");
}

// Works before Init too, and then leaves out appId and udid.
std::string ZGameCenter::FeedBackURL() const {
    WebForm query;
    if (appConfig_) query.AddField("appId", appConfig_->AppID()).AddField("udid", appConfig_->UDID());
    return ServiceAddress(baseAddress_, "/feedback?" + query.AddField("uid", curUid_).Encoded());
}

void ZGameCenter::ReadStoredValues() {
    ZGameStorage::MigratePreferences(folder_);
    hbInterval_ = folder_.ReadObject(ZGameStorage::kParamFile)["hbInterval"].OptInt();
    config_ = folder_.ReadObject(ZGameStorage::kConfigFile);
    logs_.Open(folder_);
}

void ZGameCenter::ResumeOrRenewSession() {
    const JObject stored = folder_.ReadObject(ZGameStorage::kSessionFile);
    const std::string id = stored["se"].OptString();
    const int64_t start = stored["start"].OptLong();
    const int64_t last = stored["last"].OptLong();
    const int64_t now = TimeUtil::Timestamp();

    // An empty id, or times out of order as after a clock was set back, make the record unusable;
    // a new session then starts and no close is logged for the old one.
    const bool isSound = !id.empty() && start <= last && last <= now;
    if (isSound && last >= now - SESSION_INTERVAL) {
        sessionID_ = id;
        sessionStart_ = start;
        return;
    }
    // Closed at the time it was last saved, not now: a session last saved at 1000 and found long
    // after closes at 1000.
    if (isSound) LogClose(id, last);
    StartSession();
}

void ZGameCenter::StartSession() {
    sessionID_ = NewGuid();
    sessionStart_ = TimeUtil::Timestamp();
    // Saved at once, so that a stop before the next timed save still leaves this session to resume
    // or close.
    SaveSession();
    JObject log{{"type", "open"}, {"sid", sessionID_}, {"time", sessionStart_}};
    if (!curUid_.empty()) log.Add("uid", curUid_);
    logs_.AddLog(log);
}

void ZGameCenter::LogClose(const std::string& sessionID, int64_t time) {
    logs_.AddLog({{"type", "close"}, {"sid", sessionID}, {"time", time}});
}

void ZGameCenter::SaveSession() {
    ZGameStorage::WriteSession(folder_, sessionID_, sessionStart_, TimeUtil::Timestamp());
}

void ZGameCenter::ReleaseOnceStarted() {
    if (!started_ || !started_()) return;
    // Clearing started_ lets Update send requests and keeps later calls of Init from holding the
    // folder again.
    started_ = nullptr;
    folder_.Release();
}

void ZGameCenter::Update(float seconds) {
    if (!baseAddress_.empty() && !started_) {
        UpdateUploads(seconds);
        UpdateHeartbeat(seconds);
    }
    // Runs even while requests wait, since the saved time decides whether the session can resume.
    if (Elapses(setAliveTimer_, seconds, kSaveSessionEvery)) SaveSession();
}

void ZGameCenter::UpdateUploads(float seconds) {
    // lastSendLog_ moves only when a batch went out, so with no logs waiting the next look comes
    // about a second later, not after a whole LOG_SEND_INTERVAL.
    if (!Elapses(checkSendLogTimer_, seconds, kCheckLogsEvery)) return;
    const int64_t now = TimeUtil::Timestamp();
    // The distance counts either way, or a clock that was set back would hold up every upload.
    if (std::abs(now - lastSendLog_) > LOG_SEND_INTERVAL && SendLogs()) lastSendLog_ = now;
}

void ZGameCenter::UpdateHeartbeat(float seconds) {
    // An interval below 1 turns the heartbeat off and leaves its timer where it is.
    if (hbInterval_ >= 1 && Elapses(heartbeatTimer_, seconds, static_cast<float>(hbInterval_))) {
        RequestAPI("Report.Alive", {{"sessionId", sessionID_}}, {});
    }
}

// Once BeginUpload has given a batch, each path must reach EndUpload, or new logs would pile up in
// the pending list.
bool ZGameCenter::SendLogs() {
    const std::optional<JArray> batch = logs_.BeginUpload();
    if (!batch) return false;
    JObject payload{{"logs", *batch}, {"time", TimeUtil::Timestamp()}};
    if (HoldsOpenLog(*batch)) {
        if (appConfig_->AppID().empty()) {
            Log::Error("[ZGameCenter] Report failed: AppID is null");
            // The batch stays on disk as it was, and false makes UpdateUploads try again at its
            // next check.
            logs_.EndUpload(false);
            return false;
        }
        payload.Merge({{"appId", appConfig_->AppID()},
                       {"pkgType", appConfig_->PkgType()},
                       {"pkgVersion", appConfig_->PkgVersion()},
                       {"udid", appConfig_->UDID()},
                       {"info", appConfig_->DeviceInfo()}});
    }
    RequestAPI("Report.Upload", payload, [this](const ZGameReply& reply) { FinishUpload(reply); });
    return true;
}

void ZGameCenter::FinishUpload(const ZGameReply& reply) {
    if (reply.NetErr) Log::Error("[ZGameCenter] Report failed: {}", *reply.NetErr);
    if (reply.Err) Log::Error("[ZGameCenter] Report error: {}", *reply.Err);
    // A batch that the service refused is not sent again. An unreadable reply, such as a hotel network's login page,
    // does not show that the service ever saw it.
    logs_.EndUpload(!reply.NetErr && reply.Err != ZGameReply::kFormatError);
    if (const auto settings = reply.Ret.GetObject()) TakeSettings(*settings);
}

void ZGameCenter::TakeSettings(const JObject& settings) {
    if (const auto interval = settings["hbTime"].GetInt(); interval && *interval != hbInterval_) {
        hbInterval_ = *interval;
        ZGameStorage::WriteHeartbeatInterval(folder_, hbInterval_);
    }
    if (const auto config = settings["config"].GetObject()) {
        config_ = *config;
        folder_.Write(ZGameStorage::kConfigFile, config_);
    }
    OnConfigInited.Emit(config_);
}

}  // namespace twofold
