/*
 * Draws equipment prizes from weighted pools and pays diamonds for watched videos. The rows of
 * "PrizeRare" fill PoolDatas, Lottery picks prizes from one pool, and GetReward, which the caller
 * runs separately, turns those prizes into saved items. The counters live in PlayerPrefsAES rather
 * than in members, so a query reads the save each time. RefreshCardDiamond zeroes the two daily
 * counters, while the count of prizes drawn keeps growing.
 */
#include "client/prize/PrizeModule.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "client/core/Client.h"
#include "client/core/Saturate.h"
#include "client/equip/EquipModule.h"
#include "client/game/GameModule.h"
#include "client/guide/GuideModule.h"
#include "client/player/PlayerModule.h"
#include "client/ports/DialogPort.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/util/SUtility.h"

namespace twofold {
namespace {

constexpr const char* kResetStampKey = "CardDiamondTime";
constexpr const char* kFreeDiamondsKey = "UseCardDiamondTimes";
constexpr const char* kVideoTensKey = "UseVideoTenTimes";
constexpr const char* kPrizesDrawnKey = "LotteryTimes";

constexpr int kTenDraw = 10;
constexpr double kFirstFreeDiamonds = 5;
// How far a prize's level may lie from the current map's.
constexpr int kLevelSpread = 3;

using Prizes = std::vector<PrizeData>;

bool IsTopPrize(const PrizeData& prize) {
    return prize.GradeLevel == EquipModule::kMaxGrade && prize.Probability > 0;
}

int TotalProbability(const Prizes& pool) {
    int total = 0;
    for (const PrizeData& prize : pool) total = SaturatingAdd(total, prize.Probability);
    return total;
}

// Takes the weights one by one off a random number from 1 to the total; the row that brings it to
// zero or below wins. With weights 70 and 30, the numbers 1 to 70 give the first row and 71 to 100
// the second. Starting at 1 rather than 0 keeps a leading row of weight 0 from winning. The pool
// must not be empty.
const PrizeData& GetRamdomData(const Prizes& pool, int totalProbability) {
    int rest = Random::Range(0, totalProbability) + 1;
    for (const PrizeData& prize : pool) {
        rest -= prize.Probability;
        if (rest <= 0) return prize;
    }
    return pool.back();
}

Prizes GetRandomDatas(const Prizes& pool, int count) {
    const int total = TotalProbability(pool);
    Prizes prizes;
    for (int i = 0; i < count; ++i) prizes.push_back(GetRamdomData(pool, total));
    return prizes;
}

// Nine ordinary draws come first and the top-grade prize is always last. The top prizes are
// weighed against their own total, so weights 2 and 6 give odds of 1 in 4 and 3 in 4.
// InitJsonLiteDB has checked that there is at least one to pick.
Prizes DrawTen(const Prizes& pool) {
    Prizes prizes = GetRandomDatas(pool, kTenDraw - 1);
    // One draw among the top prizes has the same odds as drawing again until one of them comes.
    Prizes topPrizes;
    std::ranges::copy_if(pool, std::back_inserter(topPrizes), IsTopPrize);
    prizes.push_back(GetRamdomData(topPrizes, TotalProbability(topPrizes)));
    return prizes;
}

// The floor of 1 matters on early maps: on map level 2 the sum runs from -1 to 5, so three of the
// seven outcomes become level 1.
int ItemLevel() {
    const int mapLevel = Client::Ins()->Game->NowMapData()->MapLevel;
    return std::max(1, mapLevel + Random::Range(-kLevelSpread, kLevelSpread + 1));
}

// A key that was not saved yet counts as 0, and a full counter stays at its limit instead of
// wrapping round.
void AddToCounter(const char* key, int amount) {
    PlayerPrefsAES::SetInt(key, SaturatingAdd(PlayerPrefsAES::GetInt(key, 0), amount));
}

}  // namespace

void PrizeModule::Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) {
    // A damaged counter is to stop the start, not a dialog later on.
    UseCardDiamondTimes();
    UseVideoTenTimes();
    LotteryTimes();
    Client::Ins()->Player->OnEachNewDay(this, &PrizeModule::RefreshCardDiamond);
    BaseModule::Init(db, json, std::move(done));
}

void PrizeModule::InitJsonLiteDB(const JsonLiteDB& db, const JObject* /*json*/) {
    ForEachRow(db, "PrizeRare", [this](const TableRow& row) {
        const PrizeData prize{.ID = row["ID"].AsInt(),
                              .GradeLevel = row["GradeLevel"].AsInt(),
                              .Probability = row["Probability"].AsInt(),
                              .PoolType = row["PoolId"].AsEnum<PoolType>()};
        PoolDatas[prize.PoolType].push_back(prize);
    });
    // The lookup with [] creates an empty entry for a pool without rows, and an empty pool fails
    // this check as well. Once it has passed, the at() calls in Lottery find both pools.
    for (const PoolType pool : {PoolType::Normal, PoolType::ADandDiamond}) {
        if (std::ranges::none_of(PoolDatas[pool], IsTopPrize)) {
            throw std::invalid_argument("The table \"PrizeRare\" has no prize of the top grade in pool " +
                                        std::to_string(static_cast<int>(pool)));
        }
    }
}

void PrizeModule::Destroy() {
    PlayerModule::EventOnTomorrow.Remove(this, &PrizeModule::RefreshCardDiamond);
    // The event is static and would keep its listeners after the module is gone, so everyone's are
    // dropped here.
    LotteryEvent.RemoveAll();
}

std::vector<PrizeData> PrizeModule::Lottery(LotteryType lotteryType, int /*amount*/) {
    Prizes prizes;
    switch (lotteryType) {
        case LotteryType::NomalOnce: prizes = GetRandomDatas(PoolDatas.at(PoolType::Normal), 1); break;
        case LotteryType::NomalTen: prizes = DrawTen(PoolDatas.at(PoolType::Normal)); break;
        case LotteryType::AdsandDiamondTen: prizes = DrawTen(PoolDatas.at(PoolType::ADandDiamond)); break;
        default: return prizes;
    }
    // Counts prizes, not draws: a ten-draw adds 10. The count is saved before the event, so a
    // listener that reads LotteryTimes sees the new total.
    AddToCounter(kPrizesDrawnKey, static_cast<int>(prizes.size()));
    LotteryEvent.Trigger();
    return prizes;
}

// Adds up the weights of the grade's rows, since a grade may have several. Weights of 4 and 6 in a
// pool of 100 give 0.1. The sum is a double so that the division keeps its fraction.
double PrizeModule::Chance(PoolType poolType, int grade) const {
    const Prizes& pool = PoolDatas.at(poolType);
    double weight = 0;
    for (const PrizeData& prize : pool) {
        if (prize.GradeLevel == grade) weight += prize.Probability;
    }
    return weight / TotalProbability(pool);
}

EquipList PrizeModule::GetReward(const std::vector<PrizeData>& prizes) {
    EquipModule* equip = Client::Ins()->Equip;
    EquipList items;
    // The level is drawn anew for each prize, so the items of one ten-draw can differ in level.
    for (const PrizeData& prize : prizes) items.push_back(equip->DropEquip(ItemLevel(), prize.GradeLevel));
    equip->SaveEquips(items);
    return items;
}

void PrizeModule::GetDiamondbyADS(std::function<void(bool)> cb) {
    const Client* client = Client::Ins();
    // Diamonds are paid before the callback runs, so the callback already sees the new balance and
    // counter.
    auto finish = [this, cb = std::move(cb)](bool earned) {
        if (earned) PayFreeDiamonds();
        if (cb) cb(earned);
    };
    // During a guide the offer pays at once, with no video and no look at the daily limit, but it
    // still counts as one of the day's offers.
    if (client->Guide->IsGuiding()) {
        finish(true);
    } else if (CanUseCardDiamond()) {
        client->Player->ShowVideo(std::move(finish));
    } else {
        // The text tables may spell a line break as a backslash and an n.
        client->Dialogs().ShowTip(ReplaceAll(LocalizedUtil::T("UI_LOTTERYDIALOG_DIAMONDRUNOUT"), "\\n", "\n"));
    }
}

// Doubles the first sum once per offer already used: 5, 10, 20, 40 and 80 for counters 0 to 4.
int PrizeModule::NextFreeDiamonds() const {
    return TruncateToInt(std::ldexp(kFirstFreeDiamonds, UseCardDiamondTimes()));
}

// The order matters: NextFreeDiamonds reads the counter, so counting first would pay 10 instead of
// 5 for the first offer.
void PrizeModule::PayFreeDiamonds() {
    Client::Ins()->Player->AddDiamond(NextFreeDiamonds(), true);
    AddToCounter(kFreeDiamondsKey, 1);
}

// Only does the counting; the ten prizes come from a separate call of Lottery.
bool PrizeModule::UseVideoTen() {
    if (!CanUseVideoTen()) return false;
    AddToCounter(kVideoTensKey, 1);
    return true;
}

int PrizeModule::UseCardDiamondTimes() const {
    return PlayerPrefsAES::GetInt(kFreeDiamondsKey, 0);
}
int PrizeModule::UseVideoTenTimes() const {
    return PlayerPrefsAES::GetInt(kVideoTensKey, 0);
}
int PrizeModule::LotteryTimes() const {
    return PlayerPrefsAES::GetInt(kPrizesDrawnKey, 0);
}

void PrizeModule::RefreshCardDiamond() {
    PlayerPrefsAES::SetLong(kResetStampKey, SUtility::Stamp_Today_00_00_00());
    PlayerPrefsAES::SetInt(kFreeDiamondsKey, 0);
    PlayerPrefsAES::SetInt(kVideoTensKey, 0);
}

}  // namespace twofold
