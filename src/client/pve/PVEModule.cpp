/*
 * Runs the player's climb through the dungeon and keeps tries, boss health and current level in
 * the save. PVEStart opens a fight, and PVEFinish spends the try, stores the outcome and, after a
 * win, moves up a level and deals reward cards. NowPveMapData points into PVEMapDatas, so the
 * table must be loaded before it is set.
 */
#include "client/pve/PVEModule.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "client/core/Client.h"
#include "client/player/PlayerModule.h"
#include "client/ports/BattlePort.h"
#include "client/ports/DialogPort.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/ui/AudioManager.h"

namespace twofold {
namespace {

constexpr const char* kTriesKey = "FreeChallengeNum";
constexpr const char* kBossShareKey = "ResidualBossHP";
constexpr const char* kLevelKey = "NowPveMapData";

// For an even draw from 0 to 1 this gives diamonds 10%, gold 40% and equipment 50% of the time;
// 0.3, for example, is gold.
PVERewardType DrawCardType() {
    constexpr float kDiamondUpTo = 0.1f;
    constexpr float kCoinUpTo = 0.5f;
    const float draw = Random::Value();
    if (draw <= kDiamondUpTo) return PVERewardType::Diamond;
    return draw <= kCoinUpTo ? PVERewardType::Coin : PVERewardType::Equip;
}

}  // namespace

void PVEModule::Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) {
    InitJsonLiteDB(db, json);
    FreeChallengeNum = PlayerPrefsAES::GetInt(kTriesKey, DAY_FREECHALLENGENUM);
    ResidualBossHP = PlayerPrefsAES::GetFloat(kBossShareKey, 1);
    NowPveMapData = &NearestLevel(PlayerPrefsAES::GetInt(kLevelKey, PVEMapData::kFirstLevelID));
    Client::Ins()->Player->OnEachNewDay(this, &PVEModule::OnRefreshInfo);
    if (done) done();
}

void PVEModule::InitJsonLiteDB(const JsonLiteDB& db, const JObject* /*json*/) {
    ForEachRow(db, "PVE", [this](const TableRow& row) {
        const PVEMapData level = PVEMapData::FromRow(row);
        PVEMapDatas.Add(level.LevelID, level);
        MaxChapters = std::max(MaxChapters, level.Chapters);
    });
}

void PVEModule::Destroy() {
    PlayerModule::EventOnTomorrow.Remove(this, &PVEModule::OnRefreshInfo);
}

void PVEModule::Update() {
    // Stops once the time is used up, but the last step can leave it slightly below zero, so test
    // for <= 0 and not for 0.
    if (LevelTimeLimit > 0) LevelTimeLimit -= Clock::Delta();
}

// With 3 chapters and the player in the second, 1 is Pass, 2 is Now, 3 is Lock, and 0 or 4 is
// None.
ChapterState PVEModule::ChapterState(int index) const {
    if (index <= 0 || index > MaxChapters) return ChapterState::None;
    if (index < NowPveMapData->Chapters) return ChapterState::Pass;
    return index == NowPveMapData->Chapters ? ChapterState::Now : ChapterState::Lock;
}

void PVEModule::PVEStart() {
    Client::Ins()->Dialogs().ShowPVEFightBoard();
    Client::Ins()->Battle().CreateGame(GameMode::Pve);
    AudioManager::PlayMusic("Audio/pve");
}

void PVEModule::PVEFinish(bool isSuccess) {
    const Client* client = Client::Ins();
    // A try is spent on a win as well as on a loss, and the count does not drop below 0.
    FreeChallengeNum = std::max(0, FreeChallengeNum - 1);
    PlayerPrefsAES::SetInt(kTriesKey, FreeChallengeNum);
    // A win resets the share to 1, since the next boss starts unhurt; a loss keeps what the battle
    // left.
    ResidualBossHP = isSuccess ? 1 : client->Battle().BossHPShare();
    PlayerPrefsAES::SetFloat(kBossShareKey, ResidualBossHP);
    if (!isSuccess) {
        client->Dialogs().ShowPVELoseDialog();
        return;
    }
    // The level moves up before the cards are dealt, so equipment cards take the level of the next
    // boss. On the last level NextLevel returns the same row, and that boss is fought again.
    NowPveMapData = NowPveMapData->NextLevel();
    PlayerPrefsAES::SetInt(kLevelKey, NowPveMapData->LevelID);
    GenerateReward();
    client->Dialogs().ShowPVEWinDialog();
}

void PVEModule::OnPVEExit() {
    Client::Ins()->Dialogs().BackToBoard();
    AudioManager::PlayMusic("Audio/bg");
}

void PVEModule::GenerateReward() {
    ListPveRewards.clear();
    IsFlipped = false;
    alreadyGetRewardTimes = 0;
    for (int card = 0; card < REWARD_NUM; ++card) {
        // Each type is drawn on its own, so all six cards may turn out alike.
        ListPveRewards.emplace_back(std::make_shared<PVEReward>(DrawCardType()))->GenerateReward();
    }
}

// A save may come from a version whose table had other rows.
const PVEMapData& PVEModule::NearestLevel(int levelID) const {
    const auto distance = [levelID](const PVEMapData& level) {
        // The subtraction is done in 64 bits, so even an extreme saved number cannot overflow it.
        return std::abs(std::int64_t{level.LevelID} - levelID);
    };
    const PVEMapData* nearest = &PVEMapDatas.First();
    for (const PVEMapData& level : PVEMapDatas) {
        // On a tie the row met first stays: a saved 1007 between 1005 and 1009 keeps whichever
        // comes earlier.
        if (distance(level) < distance(*nearest)) nearest = &level;
    }
    return *nearest;
}

void PVEModule::OnRefreshInfo() {
    // Sets the count rather than adding to it, so unused tries do not carry over. Level and boss
    // health stay.
    FreeChallengeNum = DAY_FREECHALLENGENUM;
    PlayerPrefsAES::SetInt(kTriesKey, FreeChallengeNum);
}

}  // namespace twofold
