#pragma once

#include <memory>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/core/TableMap.h"
#include "client/game/HeroInfo.h"

namespace twofold {

// A row of the table "BuyHeroLv": what the buy button offers, given a profession's best card.
struct BuyHeroLvData {
    static BuyHeroLvData FromRow(const TableRow& row);

    int MaxHeroLevel = 0;
    int BuyLevel = 0;
    double Price = 0;
};

// The rules of the merge board: its cards of all professions, buying, merging, unlocking and the time left of automatic
// merging. Every change of the board is saved at once. The merge page takes and pays the coins.
class ComposeModule : public BaseModule {
public:
    static constexpr int HERO_MAX_LEVEL = HeroData::kMaxLevel;
    static constexpr float COMPOSE_TIME = 120;
    static constexpr float COMPOSE_TIME_MAX = 600;

    void Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) override;
    void InitJsonLiteDB(const JsonLiteDB& db, const JObject* json) override;
    void ToJsonValue() override;
    void Update();

    // In the order they were added.
    const std::vector<std::shared_ptr<HeroInfo>>& listHeroInfos() const { return listHeroInfos_; }
    bool IsOnBoard(const std::shared_ptr<HeroInfo>& info) const;
    // Highest level first.
    std::vector<std::shared_ptr<HeroInfo>> GetHeroInfosByProfessionType(ProfessionType type) const;
    int GetMaxHeroLvByProfessionType(ProfessionType type) const;

    void SpawnHero(std::shared_ptr<HeroInfo> info);
    // False, with nothing changed, when the card is not on the board.
    bool SellHero(std::shared_ptr<HeroInfo> info);

    // Null when there is no row for that level.
    const BuyHeroLvData* GetBuyHeroData(int lv) const { return DicBuyHeroLvDatas.Find(lv); }
    // The hero on offer and, through `data`, its row; the first Soldier and no row for what is not playable.
    int GetBuyHeroIdByProfession(ProfessionType type, const BuyHeroLvData** data = nullptr) const;

    bool IsCanCompose(const std::shared_ptr<HeroInfo>& info1, const std::shared_ptr<HeroInfo>& info2) const;
    // The new card; null, with nothing changed, unless these are two cards on the board that merge.
    std::shared_ptr<HeroInfo> ComposeHero(std::shared_ptr<HeroInfo> info1, std::shared_ptr<HeroInfo> info2);

    // Asks the roster, whose heroes are those in the fight, so the answer holds before the battle has placed them.
    bool IsHeroUnLock(ProfessionType type) const;
    // False, with nothing changed, when the roster already has that profession.
    bool HeroUnlock(ProfessionType type);

    float AutoComposeTime() const { return autoComposeTime_; }
    void SetAutoComposeTime(float seconds);
    // `power` counts purchases.
    void AddComposeTime(float power);
    bool IsCanAutoCompose() const { return autoComposeTime_ > 0; }
    void SaveAutoComposeTime() const;

    TableMap<BuyHeroLvData> DicBuyHeroLvDatas{"BuyHeroLv"};

private:
    void LoadBoard();
    void AddSpawnHeroInfo(std::shared_ptr<HeroInfo> info);
    bool RemoveHeroInfo(const std::shared_ptr<HeroInfo>& info);

    float autoComposeTime_ = 0;
    std::vector<std::shared_ptr<HeroInfo>> listHeroInfos_;
};

}  // namespace twofold
