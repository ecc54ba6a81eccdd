/*
 * Writes the session and heartbeat files and carries old preferences over into the same files. The
 * migration takes the old keys out of the preferences as it goes, so once they are gone it writes
 * nothing. Migrated values pass through the same Write functions as new ones and so get the same
 * form.
 */
#include "services/game/ZGameStorage.h"

#include "engine/storage/Preferences.h"
#include "foundation/localization/ParseValue.h"
#include "services/game/EventLog.h"

namespace twofold::ZGameStorage {
namespace {

constexpr const char* kOldIntervalKey = "Z_HB_INTERVAL";

std::optional<std::string> TakeText(const char* key) {
    if (!Preferences::Has(key)) return std::nullopt;
    std::string text = Preferences::GetString(key);
    Preferences::Remove(key);
    return text;
}

void MigrateSession(const ZGameFolder& folder) {
    // Taken before the session is looked at, so the key goes away even when the session turns out
    // to be unusable.
    const int64_t alive = ParseLong(TakeText(kAliveKey).value_or("")).value_or(0);
    const std::string session = TakeText("Z_SESSION_NOW").value_or("");
    const size_t comma = session.find(',');
    if (comma == std::string::npos) return;
    const std::string id = session.substr(0, comma);
    const int64_t start = ParseLong(session.substr(comma + 1)).value_or(0);
    // The text "s1,100" with an alive time of 160 becomes session "s1" from 100 to 160. With an
    // alive time of 90 it is dropped, as it would end before it began. An unreadable number counts
    // as 0, which fails the test for the start.
    if (start >= 1 && !id.empty() && alive >= start) WriteSession(folder, id, start, alive);
}

}  // namespace

void WriteSession(const ZGameFolder& folder, const std::string& id, int64_t start, int64_t last) {
    folder.Write(kSessionFile, JObject{{"se", id}, {"start", start}, {"last", last}});
}

void WriteHeartbeatInterval(const ZGameFolder& folder, int seconds) {
    folder.Write(kParamFile, JObject{{"hbInterval", seconds}});
}

void MigratePreferences(const ZGameFolder& folder) {
    // This value is stored as an integer, so TakeText, which reads strings, does not serve here.
    if (Preferences::Has(kOldIntervalKey)) {
        WriteHeartbeatInterval(folder, Preferences::GetInt(kOldIntervalKey));
        Preferences::Remove(kOldIntervalKey);
    }
    if (const auto config = TakeText("Z_CONFIG")) folder.Write(kConfigFile, JObject::OptParse(*config));
    MigrateSession(folder);
    if (const auto logs = TakeText("Z_SESSION_LOG")) EventLog::Import(folder, JArray::OptParse(*logs));
}

}  // namespace twofold::ZGameStorage
