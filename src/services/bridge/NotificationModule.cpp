/*
 * Turns notification times into absolute ones and hands them to the host through NativeModule.
 * Init clears what was scheduled; Register then schedules the daily list that AddRepeat fills, and
 * Send schedules a single one.
 */
#include "services/bridge/NotificationModule.h"

#include <algorithm>

#include "client/config/Defines.h"
#include "client/core/Client.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/util/TimeUtil.h"
#include "services/bridge/NativeModule.h"

namespace twofold {
namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;

int64_t ZoneOffsetAt(int64_t unixSeconds) {
    // Local wall clock minus Unix time: 7200 in a zone two hours ahead of UTC.
    return DateTime::LocalAt(unixSeconds).ToSeconds() - unixSeconds;
}

int64_t ToUnixSeconds(const DateTime& local) {
    // The second look catches a change to or from summer time between now and then.
    const int64_t guess = local.ToSeconds() - ZoneOffsetAt(TimeUtil::Timestamp());
    // With an offset of 3600 now and 7200 at the target, the guess is an hour late, but its own
    // offset of 7200 sets the result right.
    return local.ToSeconds() - ZoneOffsetAt(guess);
}

}  // namespace

DateTime NotificationTime::ToDateTime() {
    // A non-zero AddSecond wins, and the other fields are ignored.
    if (AddSecond != 0) return DateTime::LocalAt(TimeUtil::Timestamp() + AddSecond);
    const DateTime now = DateTime::Now();
    if (Hour == kUnset) Hour = now.Hour;
    if (Minute == kUnset) Minute = 0;
    if (Second == kUnset) Second = 0;
    return {now.Year, now.Month, now.Day, Hour, Minute, Second};
}

void NotificationModule::Init(const JsonLiteDB&, const JObject*, std::function<void()> done) {
    Clean();
    done();
}

void NotificationModule::Register() {
    // Without a stored setting, notifications are on.
    if (!PlayerPrefsAES::GetBool(Defines::SettingNotificatuons, true)) return;
    for (NotificationInfo& info : RepeatDayMessage) Schedule(info.Title, info.Message, info.Time.ToDateTime(), true);
}

void NotificationModule::Clean() {
    Client::Ins()->Native->CleanNotification();
}

void NotificationModule::Schedule(const std::string& title, const std::string& message, const DateTime& time,
                                  bool isRepeatDay) {
    Client::Ins()->Native->LocalNotification(title, message, ToUnixSeconds(time) * kMillisecondsPerSecond, isRepeatDay);
}

void NotificationModule::Send(NotificationInfo info) {
    Schedule(info.Title, info.Message, info.Time.ToDateTime(), false);
}

void NotificationModule::AddRepeat(const NotificationInfo& info) {
    // Title, message and time must all match for an entry to count as a duplicate.
    if (std::ranges::find(RepeatDayMessage, info) == RepeatDayMessage.end()) RepeatDayMessage.push_back(info);
}

}  // namespace twofold
