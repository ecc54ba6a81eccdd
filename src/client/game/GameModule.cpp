/*
 * Runs the rules between battles and the store: it loads the tables and the saved state, counts
 * the timers down and turns fight results into loot. Init reads the timers, then Ready builds the
 * roster and loot from the filled tables and registers the event handlers. From then on
 * HeroInfoChanged is what saves the roster, so code that changes HeroInfos must trigger it. The
 * timers run down in memory in Update and are written by ToJsonValue, while a boss's loot is
 * written at the win.
 */
#include "client/game/GameModule.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/core/SavedJson.h"
#include "client/core/Utility.h"
#include "client/equip/EquipModule.h"
#include "client/player/PlayerKeys.h"
#include "client/player/PlayerModule.h"
#include "client/ports/BattlePort.h"
#include "client/ports/DialogPort.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/util/SUtility.h"

namespace twofold {
namespace {

constexpr const char* kRosterKey = "Heros";
constexpr const char* kRecoverTimeKey = "RecoverTime";
constexpr const char* kMapLevelKey = "NowMapLevel";
constexpr const char* kBossLootKey = "BossLoot";

// Works out as 1 * 1000 + 1 = 1001.
constexpr int kFirstHeroID = HeroData::IdOf(ProfessionType::Soldier, 1);

constexpr int kBoostedSpeed = 2;
constexpr int kBoostedDropGrade = 1;
constexpr int kBoostedCoinFactor = 3;

// What a beaten boss leaves.
constexpr int kMinNormalDrops = 4;
constexpr int kMaxNormalDrops = 5;
constexpr int kBetterDrops = 2;
constexpr int kMinBetterGrade = 3;

BattlePort& Battle() {
    return Client::Ins()->Battle();
}

// Gives the first match in roster order, or null when there is none. Each hero's Data is
// dereferenced, so it must be set.
template <class Matches>
std::shared_ptr<HeroInfo> FindHero(const std::vector<std::shared_ptr<HeroInfo>>& heroes, Matches matches) {
    const auto found = std::ranges::find_if(heroes, [&](const auto& hero) { return matches(*hero->Data); });
    return found == heroes.end() ? nullptr : *found;
}

JArray ToJson(const EquipList& items) {
    return JArray::From(items, [](const auto& item) { return item->ToJson(); });
}

EquipList EquipsFromJson(const JToken& items) {
    return items.OptArray().ToList([](const JToken& item) { return EquipInfo::FromJson(item.AsObject()); });
}

}  // namespace

// Each lambda looks the battle up when it runs, so building the module does not need a battle.
// Switching off passes 1 for speed and coins but 0 for the drop grade.
GameModule::GameModule()
    : speedBoost_("doubleSpeedTime", DOUBLESPEED_TIME, DOUBLESPEED_TIME_MAX,
                  [](bool on) { Battle().SpeedUp(on ? kBoostedSpeed : 1); }),
      dropBoost_("doubleDropTime", DOUBLEDROP_TIME, DOUBLEDROP_TIME_MAX,
                 [](bool on) { Battle().AddDropGrade(on ? kBoostedDropGrade : 0); }),
      coinBoost_("doubleCoinTime", DOUBLECOIN_TIME, DOUBLECOIN_TIME_MAX,
                 [](bool on) { Battle().AddDoubleCoins(on ? kBoostedCoinFactor : 1); }) {}

void GameModule::Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) {
    // Load switches no effect on, so the battle is not touched here; RestoreBoosts does that
    // later.
    for (Boost* boost : {&speedBoost_, &dropBoost_, &coinBoost_}) boost->Load();
    // The clamp turns a stored 900 into 600 and a negative value into 0. SetRecoverTime writes the
    // result back, so a first start leaves a full wait in the store.
    SetRecoverTime(std::clamp(PlayerPrefsAES::GetFloat(kRecoverTimeKey, kRecoverSeconds), 0.0f, kRecoverSeconds));
    BaseModule::Init(db, json, std::move(done));
}

// Has to run before Ready, which looks up hero rows for the roster and checks the campaign
// position against MapDatas.
void GameModule::InitJsonLiteDB(const JsonLiteDB& db, const JObject*) {
    ReadTable(db, HeroDatas, &HeroData::ID);
    ReadTable(db, SkillDatas, &SkillData::ID);
    ReadTable(db, MapDatas, &MapData::MapID);
}

void GameModule::Ready() {
    LoadRoster();
    LoadBossLoot();
    // A damaged campaign position is to stop the start, not the battle later on.
    if (const int level = NowMapLevel(); !MapDatas.Contains(level)) {
        throw SaveMismatch(fmt::format("The saved campaign level \"{}\" {} is not in the tables", kMapLevelKey, level));
    }
    // Registered last, so a start that the check above stops leaves no handlers behind.
    BattlePort::EventFightBossWin.Register(this, &GameModule::OnFightBossWin);
    BattlePort::EventFightBossLose.Register(this, &GameModule::OnFightBossLose);
    HeroInfoChanged.Register(this, &GameModule::OnHeroInfoChanged);
}

void GameModule::Destroy() {
    // This drops the module's own OnHeroInfoChanged as well, after which changes to the roster are
    // no longer saved.
    for (const ClientEvent* event : {&HeroInfoChanged, &HeroLevelUp, &SkillLevelUp, &SpeedUp}) event->RemoveAll();
}

void GameModule::ToJsonValue() {
    for (const Boost* boost : {&speedBoost_, &dropBoost_, &coinBoost_}) boost->Save();
    PlayerPrefsAES::SetFloat(kRecoverTimeKey, recoverTime_);
}

void GameModule::AddSpeedTime(float power) {
    speedBoost_.Add(power);
    Utility::SaveRunningTimers();
}

void GameModule::AddDropTime(float power) {
    dropBoost_.Add(power);
    Utility::SaveRunningTimers();
}

void GameModule::AddCoinTime(float power) {
    coinBoost_.Add(power);
    Utility::SaveRunningTimers();
}

// The timers run down unsaved; a spent boost reaches the store with the next second, as any other.
void GameModule::Update() {
    const float elapsed = Clock::Delta();
    // A ladder fight runs at normal speed, so it does not use the speed boost up.
    if (Battle().Mode() != GameMode::Pvp) speedBoost_.RunDown(elapsed);
    // Unlike the speed boost, these two also run down during a ladder fight.
    dropBoost_.RunDown(elapsed);
    coinBoost_.RunDown(elapsed);
    RecoverSkillPoint(elapsed);
}

void GameModule::LoadRoster() {
    if (const std::optional<JArray> saved = ReadSavedArray(kRosterKey)) {
        HeroInfos = FromSaved(kRosterKey, [&] {
            return saved->ToList([](const JToken& entry) { return HeroInfo::FromJson(entry.AsObject()); });
        });
    } else {
        // Nothing is written here; the new roster first reaches the store with the next
        // HeroInfoChanged.
        HeroInfos = {std::make_shared<HeroInfo>(kFirstHeroID)};
    }
}

void GameModule::OnHeroInfoChanged() {
    const JArray roster = JArray::From(HeroInfos, [](const auto& hero) { return hero->ToJson(); });
    PlayerPrefsAES::SetString(kRosterKey, roster.ToString());
}

void GameModule::AddHero(int heroID) {
    const auto hero = std::make_shared<HeroInfo>(heroID);
    // Added before the event is triggered, since its handler saves HeroInfos as it stands at that
    // moment.
    HeroInfos.push_back(hero);
    Battle().Spawnhero(hero);
    HeroInfoChanged.Trigger();
}

void GameModule::CheckHeroLvUp(int heroID, ProfessionType professionType) {
    // A copy, since a listener may add to the roster.
    for (const auto& hero : std::vector(HeroInfos)) {
        // Within a profession a higher ID means a higher level. Card 1005 raises a hero 1003 to
        // 1004 and leaves a hero 1005 alone.
        if (hero->Data->ProfessionType != professionType || hero->Data->ID >= heroID) continue;
        hero->HeroLvUp();
        HeroInfoChanged.Trigger();
    }
}

std::shared_ptr<HeroInfo> GameModule::GetMyHeroInfo(int heroID) const {
    return FindHero(HeroInfos, [&](const HeroData& data) { return data.ID == heroID; });
}

std::shared_ptr<HeroInfo> GameModule::GetMyHeroByType(ProfessionType professionType) const {
    return FindHero(HeroInfos, [&](const HeroData& data) { return data.ProfessionType == professionType; });
}

int GameModule::NowMapLevel() const {
    // A player without a saved position starts at 1001, so that row must be in the table for Ready
    // to succeed.
    return PlayerPrefsAES::GetInt(kMapLevelKey, MapData::kFirstMapID);
}

void GameModule::SetNowMapLevel(int mapID) {
    PlayerPrefsAES::SetInt(kMapLevelKey, mapID);
}

void GameModule::OnFightBossWin(const EventArgs& args) {
    FitBoss.Trigger();
    Log::Info("战斗胜利，掉落一件装备");
    const int level = args.Get<int>(0);
    EquipModule& equip = *Client::Ins()->Equip;
    const EquipList normal = equip.DropEquips(level, kMinNormalDrops, kMaxNormalDrops, Battle().NormalGrade());
    // Drawn once, so both better items are asked for with the same grade.
    const int betterGrade = Random::Range(kMinBetterGrade, EquipModule::kMaxGrade + 1);
    const EquipList better = equip.DropEquips(level, kBetterDrops, kBetterDrops, betterGrade);
    // Kept and stored before the dialog opens; the other way round, a ForgetBossLoot called from
    // the dialog would be undone by these writes.
    untakenBossLoot_ = BossLoot{normal, better};
    PlayerPrefsAES::SetString(kBossLootKey, JObject{{"Normal", ToJson(normal)}, {"Better", ToJson(better)}}.ToString());
    Client::Ins()->Dialogs().ShowGameWinDialog(normal, better);
}

void GameModule::LoadBossLoot() {
    if (const std::optional<JObject> saved = ReadSavedObject(kBossLootKey)) {
        untakenBossLoot_ = FromSaved(kBossLootKey, [&] {
            // The two names must match those that OnFightBossWin writes.
            return BossLoot{EquipsFromJson((*saved)["Normal"]), EquipsFromJson((*saved)["Better"])};
        });
    }
}

void GameModule::ForgetBossLoot() {
    untakenBossLoot_.reset();
    PlayerPrefsAES::SetString(kBossLootKey, "");
}

void GameModule::OnFightBossLose() {
    Client::Ins()->Dialogs().ShowGameLoseDialog();
}

void GameModule::RestoreBoosts() {
    for (Boost* boost : {&speedBoost_, &dropBoost_, &coinBoost_}) boost->Restore();
}

// Writes to the store on each call, which is why the countdown in RecoverSkillPoint changes the
// field directly.
void GameModule::SetRecoverTime(float seconds) {
    recoverTime_ = seconds;
    PlayerPrefsAES::SetFloat(kRecoverTimeKey, seconds);
}

void GameModule::RestoreRecoverTime() {
    // Replaces the wait in memory, so whatever ran down since the last save is dropped.
    SetRecoverTime(std::clamp(PlayerPrefsAES::GetFloat(kRecoverTimeKey, 0), 0.0f, kRecoverSeconds));
}

void GameModule::RecoverSkillPoint(float elapsed) {
    // One call grants at most one point and carries nothing over: with 0.2 seconds left and 0.5
    // elapsed the wait reaches -0.3, then restarts at 600.
    recoverTime_ -= elapsed;
    if (recoverTime_ > 0) return;
    PlayerModule& player = *Client::Ins()->Player;
    // At the limit no point is given but the wait still restarts, so a player who then spends a
    // point waits only for the rest of the running 600 seconds.
    if (player.SkillPoints() >= kRecoverLimit) {
        Log::Info("您当前的技能点数大于等于10不会再增加技能点了");
    } else {
        player.AddSkillPoint(1, true);
    }
    // Saved together with the point, or a killed game would grant it again.
    SetRecoverTime(kRecoverSeconds);
    PlayerPrefsAES::SetLong(PlayerKeys::kRecoverStamp, SUtility::Stamp_NowDateTime());
}

}  // namespace twofold
