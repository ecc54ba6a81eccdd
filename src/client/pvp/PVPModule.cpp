/*
 * Keeps the ladder of opponents and the player's own standing on it. InitJsonLiteDB reads the
 * tables, and Ready must come after it, since a ladder that was never saved starts from the
 * table's rows. Score, rank and fight counters are read from and written to the save directly,
 * whereas MyRankInfo and PvpRankInfos are copies in memory. StartDay changes and saves the ladder
 * once a day, and RefreshRank puts it in order.
 */
#include "client/pvp/PVPModule.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/core/Saturate.h"
#include "client/core/SavedJson.h"
#include "client/core/TableRows.h"
#include "client/player/PlayerKeys.h"
#include "client/player/PlayerModule.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/json/Json.h"
#include "foundation/util/SUtility.h"

namespace twofold {
namespace {

constexpr const char* kScoreKey = "PVPScore";
constexpr const char* kFirstLoseKey = "PVPIsfirstLose";
constexpr const char* kRankKey = "PVPRankIndex";
constexpr const char* kTodayFightsKey = "TodayEnterPVPTimes";
constexpr const char* kAllFightsKey = "AllPVPTimes";
constexpr const char* kRefreshStampKey = "LastRefreshRankTime";
constexpr const char* kLadderKey = "PVPRankInfos";

constexpr int kFirstScore = 200;
constexpr int kFirstRank = 30000;
constexpr int kBestRank = 1;

}  // namespace

void PVPModule::Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) {
    BaseModule::Init(db, json, std::move(done));
}

void PVPModule::InitJsonLiteDB(const JsonLiteDB& db, const JObject* /*json*/) {
    ForEachRow(db, "PVPRank", [this](const TableRow& row) {
        // The table counts flags from 1.
        PvpRankDatas.push_back({.RankIndex = row["RankIndex"].AsInt(),
                                .Name = row["Name"].AsString(),
                                .FlagIndex = row["FlagIndex"].AsInt() - 1,
                                .Score = row["Score"].AsInt()});
    });
    ForEachRow(db, "PVPBuff", [this](const TableRow& row) {
        PvpBuffs.push_back({.BuffType = row["Type"].AsEnum<PVPBuffType>(),
                            .AddValue = row["AddValue"].AsFloat(),
                            .Probility = row["Probility"].AsInt(),
                            .Desc = row["Desc"].AsString()});
    });
}

void PVPModule::Ready() {
    LoadLadder();
    // A damaged counter is to stop the start, not a dialog later on.
    TodayEnterPVPTimes();
    AllPVPTimes();
    // Writes the flag back as it was read, so that the key is in the save from now on even if it
    // was missing.
    SetIsfirstLose(IsfirstLose());
    SetMyRankInfo();
    Client::Ins()->Player->OnEachNewDay(this, &PVPModule::StartDay);
    // A loaded ladder may stand in any order, so it is sorted and numbered before use.
    RefreshRank();
}

void PVPModule::Destroy() {
    PlayerModule::EventOnTomorrow.Remove(this, &PVPModule::StartDay);
}

int PVPModule::MySocre() const {
    return PlayerPrefsAES::GetInt(kScoreKey, kFirstScore);
}
void PVPModule::SetMySocre(int score) {
    PlayerPrefsAES::SetInt(kScoreKey, score);
}
// Held at 1 or above on reading as well as on writing, so a saved 0 also comes out as 1. Without a
// saved rank the player starts at 30000.
int PVPModule::RankIndex() const {
    return std::max(kBestRank, PlayerPrefsAES::GetInt(kRankKey, kFirstRank));
}
void PVPModule::SetRankIndex(int rank) {
    PlayerPrefsAES::SetInt(kRankKey, std::max(kBestRank, rank));
}
bool PVPModule::IsfirstLose() const {
    return PlayerPrefsAES::GetBool(kFirstLoseKey, false);
}
void PVPModule::SetIsfirstLose(bool value) {
    PlayerPrefsAES::SetBool(kFirstLoseKey, value);
}
int PVPModule::TodayEnterPVPTimes() const {
    return PlayerPrefsAES::GetInt(kTodayFightsKey, 0);
}
void PVPModule::SetTodayEnterPVPTimes(int times) {
    PlayerPrefsAES::SetInt(kTodayFightsKey, times);
}
int PVPModule::AllPVPTimes() const {
    return PlayerPrefsAES::GetInt(kAllFightsKey, 0);
}
void PVPModule::SetAllPVPTimes(int times) {
    PlayerPrefsAES::SetInt(kAllFightsKey, times);
}
std::int64_t PVPModule::LastRefreshRankTime() const {
    return PlayerPrefsAES::GetLong(kRefreshStampKey, 0);
}

// Grants another fight by taking one off today's count: 3 becomes 2, and 0 becomes -1, as there is
// no floor here. The callback runs whether or not the video was watched, after the count has
// changed.
void PVPModule::AddPVPTime(std::function<void(bool)> onDone) {
    Client::Ins()->Player->ShowVideo([this, onDone = std::move(onDone)](bool watched) {
        if (watched) SetTodayEnterPVPTimes(SaturatingSubtract(TodayEnterPVPTimes(), 1));
        if (onDone) onDone(watched);
    });
}

// Takes a snapshot: a later change of score, rank, name or flag shows in MyRankInfo only after
// another call.
void PVPModule::SetMyRankInfo() {
    // The name as the player saved it: a player who never chose one has none on the ladder.
    MyRankInfo = {.RankIndex = RankIndex(),
                  .Name = PlayerPrefsAES::GetString(PlayerKeys::kName, ""),
                  .FlagIndex = Client::Ins()->Player->FlagIndex(),
                  .Score = MySocre()};
}

// The ladder's turn at the start of a day. The end of that day stays in the save as "LastRefreshRankTime".
void PVPModule::StartDay() {
    PlayerPrefsAES::SetLong(kRefreshStampKey, SUtility::Stamp_Today_23_59_59());
    // The lines are changed first and saved next, so a restart on the same day finds today's
    // ladder and not yesterday's.
    for (PVPRankInfo& line : PvpRankInfos) line.RandomRank();
    const JArray lines = JArray::From(PvpRankInfos, [](const PVPRankInfo& line) { return line.ToJson(); });
    PlayerPrefsAES::SetString(kLadderKey, lines.ToString());
    // Only the daily count starts over, and with it go fights gained by video but not used; score,
    // rank and the count of all fights stay.
    SetTodayEnterPVPTimes(0);
    // The save above holds the lines in their order before this sort, which does no harm because
    // Ready sorts again after loading.
    RefreshRank();
}

// Scores 900, 1200 and 900 for C, B and A give B rank 1, A rank 2 and C rank 3. Equal scores still
// get different ranks, and the numbers run from 1 without gaps. The player's own line is kept
// apart in MyRankInfo and is not counted.
void PVPModule::RefreshRank() {
    // Equal scores go by name, so that they stand in the same order after a restart.
    std::ranges::sort(PvpRankInfos, [](const PVPRankInfo& a, const PVPRankInfo& b) {
        return a.Score != b.Score ? a.Score > b.Score : a.Name < b.Name;
    });
    int rank = kBestRank;
    for (PVPRankInfo& line : PvpRankInfos) line.RankIndex = rank++;
}

void PVPModule::LoadLadder() {
    const std::optional<JArray> lines = ReadSavedArray(kLadderKey);
    if (!lines) {
        // Works on a copy, so the daily changes leave the table's rows as they were loaded.
        PvpRankInfos = PvpRankDatas;
        return;
    }
    PvpRankInfos = FromSaved(kLadderKey, [&] {
        return lines->ToList([](const JToken& line) { return PVPRankInfo::FromJson(line.AsObject()); });
    });
}

}  // namespace twofold
