#pragma once

#include <memory>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/core/TableMap.h"
#include "client/pve/PVEMapData.h"
#include "client/pve/PVEReward.h"

namespace twofold {

enum class ChapterState { None, Pass, Now, Lock };

// The dungeon: a ladder of bosses in chapters, with a few free tries a day. A boss keeps its wounds between tries.
class PVEModule : public BaseModule {
public:
    static constexpr int REWARD_NUM = 6;
    static constexpr float LEVEL_TIME_LIMIT = 30;
    static constexpr int CAN_GET_REWARD_TIMES = 3;
    static constexpr int DAY_FREECHALLENGENUM = 3;

    void Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) override;
    void InitJsonLiteDB(const JsonLiteDB& db, const JObject* json) override;
    void Destroy() override;
    void Update();

    // Chapters count from 1.
    twofold::ChapterState ChapterState(int index) const;

    void PVEStart();
    // For the battle, when a fight ends and when its mode is left.
    void PVEFinish(bool isSuccess);
    void OnPVEExit();
    // Deals new cards.
    void GenerateReward();

    TableMap<PVEMapData> PVEMapDatas{"PVE"};
    int MaxChapters = 0;
    const PVEMapData* NowPveMapData = nullptr;
    // Tries left. One added for a video is saved with the fight that spends it.
    int FreeChallengeNum = 0;
    // The share of its health, 0 to 1, that the boss starts with.
    float ResidualBossHP = 1;
    std::vector<std::shared_ptr<PVEReward>> ListPveRewards;
    bool IsFlipped = false;
    // Cards taken, counted by the win dialog.
    int alreadyGetRewardTimes = 0;
    float LevelTimeLimit = 0;

private:
    const PVEMapData& NearestLevel(int levelID) const;
    void OnRefreshInfo();
};

}  // namespace twofold
