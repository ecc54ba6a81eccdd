#pragma once

#include <functional>
#include <map>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/core/ClientEvent.h"
#include "client/equip/EquipInfo.h"

namespace twofold {

enum class PoolType { Normal = 1, ADandDiamond = 2 };
enum class LotteryType { NomalOnce, NomalTen, AdsandDiamondTen };

// A row of the table "PrizeRare": a grade of equipment and its weight in one pool.
struct PrizeData {
    int ID = 0;
    int GradeLevel = 0;
    int Probability = 0;
    twofold::PoolType PoolType = twofold::PoolType::Normal;
};

// The equipment lottery and the daily counters of its video offers. It charges nothing: the caller takes the price.
class PrizeModule : public SelfSavingModule {
public:
    static constexpr int TodayUseCardDiamondLimit = 5;
    static constexpr int TodayUseVideoTenLimit = 3;
    static constexpr int PrizeOncePot = 200;
    static constexpr int PrizeTenPot = 1888;
    static constexpr int PrizeTenDiamond = 288;

    // Raised after every draw; carries nothing.
    static inline const ClientEvent LotteryEvent;

    void Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) override;
    // Throws when a pool cannot give the top-grade prize that every ten-draw ends with.
    void InitJsonLiteDB(const JsonLiteDB& db, const JObject* json) override;
    void Destroy() override;

    // The type alone decides how many prizes are drawn.
    std::vector<PrizeData> Lottery(LotteryType lotteryType, int amount = 0);
    // The share, from 0 to 1, of that pool's ordinary draws that give this grade.
    double Chance(PoolType poolType, int grade) const;
    // Makes an item of each prize and puts it into the bag.
    EquipList GetReward(const std::vector<PrizeData>& prizes);

    // Offers diamonds for a video, twice as many each time. `cb` is not called once the day's offers are used up.
    void GetDiamondbyADS(std::function<void(bool)> cb);
    // What the next offer pays.
    int NextFreeDiamonds() const;
    // Counts one of the day's video ten-draws; false when none is left.
    bool UseVideoTen();

    int UseCardDiamondTimes() const;
    int UseVideoTenTimes() const;
    int LotteryTimes() const;
    bool CanUseCardDiamond() const { return UseCardDiamondTimes() < TodayUseCardDiamondLimit; }
    bool CanUseVideoTen() const { return UseVideoTenTimes() < TodayUseVideoTenLimit; }
    // Clears the daily counters: the lottery's turn at the start of a day (PlayerModule::OnEachNewDay). The day of the
    // last turn stays in the save as "CardDiamondTime".
    void RefreshCardDiamond();

    std::map<PoolType, std::vector<PrizeData>> PoolDatas;

private:
    void PayFreeDiamonds();
};

}  // namespace twofold
