#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "services/game/EventLog.h"
#include "services/game/ZGameConfig.h"
#include "services/game/ZGameReply.h"

namespace twofold {

// The client of the maker's game service: keeps the session, uploads its logs in batches, sends the heartbeat and
// hands on the configuration it receives. PlatformServices owns it, so it survives client restarts.
class ZGameCenter : public Object {
public:
    // A session continues across an interruption of at most this many seconds.
    static constexpr int SESSION_INTERVAL = 30;
    static constexpr int LOG_SEND_INTERVAL = 5;

    explicit ZGameCenter(std::string baseAddress) : baseAddress_(std::move(baseAddress)) {}
    static ZGameCenter* Ins();

    // Continues or renews the session; called at each start of the client and on each resume.
    void Init(std::shared_ptr<const ZGameConfig> config);
    // From the next Init until `started` answers true, as asked at the end of each frame, what the centre writes waits
    // in memory and no report goes to the service, so that a start of the game that fails leaves no trace.
    void HoldUntil(std::function<bool()> started) { started_ = std::move(started); }
    void SetAccount(const std::string& uid, const std::string& name);
    void SetValid() {}

    // `cb`, which may be empty, runs on the answer or the time-out, unless the client restarts first.
    void RequestAPI(const std::string& action, const JObject& payload, std::function<void(const ZGameReply&)> cb);
    void CheckFeedbackRedPoint(const std::string& uid, std::function<void(bool)> cb);

    // Both are empty when the service has no address.
    std::string CheckUpdateURL() const;
    std::string FeedBackURL() const;

    // Null before Init.
    const ZGameConfig* AppConfig() const { return appConfig_.get(); }
    const std::string& CurUid() const { return curUid_; }
    const JObject& Config() const { return config_; }

    // Raised with the configuration at each Init and after each answered report.
    Signal<const JObject&> OnConfigInited;

private:
    class Driver;

    void ReadStoredValues();
    void ResumeOrRenewSession();
    void StartSession();
    void LogClose(const std::string& sessionID, int64_t time);
    void SaveSession();

    void Update(float seconds);
    void ReleaseOnceStarted();
    void UpdateUploads(float seconds);
    void UpdateHeartbeat(float seconds);
    bool SendLogs();
    void FinishUpload(const ZGameReply& reply);
    void TakeSettings(const JObject& settings);

    // A timer that starts here is due in the first frame.
    static constexpr float kOverdue = 100;

    std::string baseAddress_;
    std::shared_ptr<const ZGameConfig> appConfig_;
    JObject config_;
    std::string curUid_;
    std::string sessionID_;
    int64_t sessionStart_ = 0;
    int hbInterval_ = 0;

    ZGameFolder folder_;
    EventLog logs_;
    std::function<bool()> started_;
    int64_t lastSendLog_ = 0;

    Ref<Object> driver_;
    float heartbeatTimer_ = 0;
    float checkSendLogTimer_ = kOverdue;
    float setAliveTimer_ = kOverdue;
};

}  // namespace twofold
