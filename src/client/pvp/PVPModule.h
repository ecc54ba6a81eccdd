#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/pvp/PVPBuff.h"
#include "client/pvp/PVPRankInfo.h"

namespace twofold {

class HeroInfo;

// The ladder, played on the device against altered copies of the player's own heroes. It keeps score, rank and the
// day's fights, and builds each opponent.
class PVPModule : public SelfSavingModule {
public:
    static constexpr int TodayCanEnterPVPTimes = 5;

    void Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) override;
    void InitJsonLiteDB(const JsonLiteDB& db, const JObject* json) override;
    void Ready() override;
    void Destroy() override;

    // These are read from and written to the store.
    int MySocre() const;
    void SetMySocre(int score);
    // 1 is the best.
    int RankIndex() const;
    void SetRankIndex(int rank);
    bool IsfirstLose() const;
    void SetIsfirstLose(bool value);
    int TodayEnterPVPTimes() const;
    void SetTodayEnterPVPTimes(int times);
    int AllPVPTimes() const;
    void SetAllPVPTimes(int times);
    std::int64_t LastRefreshRankTime() const;

    int LeftTimes() const { return TodayCanEnterPVPTimes - TodayEnterPVPTimes(); }
    bool CanEnterPVP() const { return LeftTimes() > 0; }
    // Sells one more fight today for a video.
    void AddPVPTime(std::function<void(bool)> onDone);

    void SetMyRankInfo();
    // Sorts the ladder and numbers its ranks.
    void RefreshRank();

    // The road of one fight. InitMatch keeps the former opponent when no fight is left.
    void InitMatch();
    void StartFight();
    void GameEnd(bool isWin);
    void OnGameExit();

    // The steps of InitMatch.
    void GetAIAttrRate();
    std::shared_ptr<HeroInfo> RandomAIHero(const std::shared_ptr<HeroInfo>& hero);

    // The steps of GameEnd.
    void CalcScoreAndRank(bool isWin);
    // The most points that a fight can move.
    int GetKValue() const;
    // Draws the most ranks that a point can move.
    float GetRankRate() const;
    // Diamonds for each point won.
    int GetRewardRate() const;

    void GetRandomBuff();
    void ClearPVPBuff() { NowBuff = nullptr; }
    static std::string GetRandomNickname();

    // The opponent: its score, the factor on its attributes, and the levels taken off its heroes and skills.
    int AIScore = 0;
    float AIAttrRate = 1;
    int AILevelRate = 0;
    int AISkillLevelRate = 0;
    std::vector<std::shared_ptr<HeroInfo>> AIHeros;
    // The roster heroes that AIHeros copy, in the same order.
    std::vector<std::shared_ptr<HeroInfo>> AITempInfos;

    std::vector<PVPRankData> PvpRankDatas;
    // Best first. The player is not among them.
    std::vector<PVPRankInfo> PvpRankInfos;
    PVPRankInfo MyRankInfo;
    std::vector<PVPBuff> PvpBuffs;
    // One of PvpBuffs, or null.
    const PVPBuff* NowBuff = nullptr;
    // What the last fight paid.
    int DiamondReward = 0;

private:
    void LoadLadder();
    // At the start of a day (PlayerModule::OnEachNewDay): the ladder drifts and the day's fights come back.
    void StartDay();

    bool isPauseSpeedUp_ = false;
};

}  // namespace twofold
