#pragma once

#include <string>
#include <vector>

#include "client/core/BaseModule.h"
#include "foundation/util/DateTime.h"

namespace twofold {

// When a notification is due: some seconds from now, or else at a time of today.
struct NotificationTime {
    static constexpr int kUnset = -1;

    // Fills in what is unset: the current hour, and 0 for minute and second.
    DateTime ToDateTime();
    bool operator==(const NotificationTime&) const = default;

    int Hour = kUnset;
    int Minute = kUnset;
    int Second = kUnset;
    int AddSecond = 0;
};

struct NotificationInfo {
    bool operator==(const NotificationInfo&) const = default;

    std::string Title;
    std::string Message;
    NotificationTime Time;
};

// Schedules and clears the local notifications that the host shows while the game is in the background.
class NotificationModule : public BaseModule {
public:
    void Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) override;

    // Schedules the daily notifications.
    void Register();
    void Clean();
    // `time` is local.
    void Schedule(const std::string& title, const std::string& message, const DateTime& time, bool isRepeatDay);
    // Schedules one that does not repeat.
    void Send(NotificationInfo info);
    void AddRepeat(const NotificationInfo& info);

    std::vector<NotificationInfo> RepeatDayMessage;
};

}  // namespace twofold
