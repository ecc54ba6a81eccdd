#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/core/ClientEvent.h"
#include "client/core/TableMap.h"
#include "client/equip/EquipInfo.h"
#include "client/game/Boost.h"
#include "client/game/HeroInfo.h"
#include "client/game/MapData.h"
#include "client/skill/SkillData.h"

namespace twofold {

// The tables that every rule reads, the roster of fighting heroes, the campaign's position, the three boosts and the
// recovery of skill points. It also declares the game-wide events.
class GameModule : public BaseModule {
public:
    // Seconds that one purchase adds, and the most that can be saved up.
    static constexpr float DOUBLESPEED_TIME = 300;
    static constexpr float DOUBLESPEED_TIME_MAX = 1500;
    static constexpr float DOUBLEDROP_TIME = 120;
    static constexpr float DOUBLEDROP_TIME_MAX = 600;
    static constexpr float DOUBLECOIN_TIME = 120;
    static constexpr float DOUBLECOIN_TIME_MAX = 600;
    // A free skill point comes this often, while the player holds fewer than the limit.
    static constexpr float kRecoverSeconds = 600;
    static constexpr int kRecoverLimit = 10;
    // One hero of each profession, which the dungeon and the ladder ask for.
    static constexpr size_t kFullTeam = 5;
    // The campaign position from which the dungeon is open.
    static constexpr int kDungeonLevel = 1010;

    // Carries nothing or, after a change of equipment, (shared_ptr<HeroInfo>, former Attr, former ExtraAttr).
    static inline const ClientEvent HeroInfoChanged;
    // The others carry nothing.
    static inline const ClientEvent HeroLevelUp;
    static inline const ClientEvent MapLevelUp;
    static inline const ClientEvent FitBoss;
    static inline const ClientEvent SkillLevelUp;
    static inline const ClientEvent SpeedUp;
    static inline const ClientEvent Challenge;
    static inline const ClientEvent Arena;
    static inline const ClientEvent TenLucklyDraw;
    static inline const ClientEvent SellEquip;
    static inline const ClientEvent GetThreeTimeCoin;
    static inline const ClientEvent GetFreeDiamod;
    static inline const ClientEvent Automatic;
    static inline const ClientEvent DailyBoxTo10;
    static inline const ClientEvent DailyBoxTo30;
    static inline const ClientEvent DailyBoxTo50;
    static inline const ClientEvent DailyBoxTo80;
    static inline const ClientEvent DailyBoxTo100;

    GameModule();

    void Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) override;
    void InitJsonLiteDB(const JsonLiteDB& db, const JObject* json) override;
    void Ready() override;
    void Destroy() override;
    // Saves the timers, for Utility::SaveRunningTimers and the pause and quit; the roster is saved whenever it changes.
    void ToJsonValue() override;
    void Update();

    void AddHero(int heroID);
    // After a merge: raises the roster's hero of that profession by one level if it is below the new card.
    void CheckHeroLvUp(int heroID, ProfessionType professionType);
    std::shared_ptr<HeroInfo> GetMyHeroInfo(int heroID) const;
    std::shared_ptr<HeroInfo> GetMyHeroByType(ProfessionType professionType) const;
    bool HasFullTeam() const { return HeroInfos.size() >= kFullTeam; }

    int MaxMapID() const { return MapDatas.Last().MapID; }
    // The campaign's position, a MapID, read from and written to the store. The battle moves it.
    int NowMapLevel() const;
    void SetNowMapLevel(int mapID);
    const MapData* NowMapData() const { return &MapDatas.At(NowMapLevel()); }

    // For the battle's start: brings back the saved boosts with their effects.
    void RestoreBoosts();
    float DoubleSpeedTime() const { return speedBoost_.Seconds(); }
    float DoubleDropTime() const { return dropBoost_.Seconds(); }
    float DoubleCoinTime() const { return coinBoost_.Seconds(); }
    void SetDoubleSpeedTime(float seconds) { speedBoost_.SetSeconds(seconds); }
    void SetDoubleDropTime(float seconds) { dropBoost_.SetSeconds(seconds); }
    void SetDoubleCoinTime(float seconds) { coinBoost_.SetSeconds(seconds); }
    // `power` counts purchases, each saved with its payment.
    void AddSpeedTime(float power);
    void AddDropTime(float power);
    void AddCoinTime(float power);

    // The loot of a beaten boss, from the win until the player takes it or turns it down. It is saved with the win, so
    // that a game which ended in between offers it again.
    struct BossLoot {
        EquipList normal;
        EquipList better;
    };
    const std::optional<BossLoot>& UntakenBossLoot() const { return untakenBossLoot_; }
    void ForgetBossLoot();

    // Seconds until the next free skill point.
    float RecoverTime() const { return recoverTime_; }
    void SetRecoverTime(float seconds);
    // For the battle's start: takes the wait back from the store, kept to at most one full wait.
    void RestoreRecoverTime();

    TableMap<HeroData> HeroDatas{"Hero"};
    TableMap<SkillData> SkillDatas{"Skill"};
    TableMap<MapData> MapDatas{"Map"};
    std::vector<std::shared_ptr<HeroInfo>> HeroInfos;

private:
    void LoadRoster();
    void LoadBossLoot();
    void OnHeroInfoChanged();
    void OnFightBossWin(const EventArgs& args);
    void OnFightBossLose();
    void RecoverSkillPoint(float elapsed);

    float recoverTime_ = 0;
    std::optional<BossLoot> untakenBossLoot_;
    Boost speedBoost_;
    Boost dropBoost_;
    Boost coinBoost_;
};

}  // namespace twofold
