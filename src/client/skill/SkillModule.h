#pragma once

#include <map>
#include <memory>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/game/GameEnums.h"
#include "client/skill/SkillInfo.h"

namespace twofold {

struct HeroData;

// The level and rank of every skill: one saved set for the player, and one for the ladder's opponents.
class SkillModule : public BaseModule {
public:
    static constexpr int MAX_SKILL_LEVEL = 50;
    static constexpr int PER_RANK_LEVEL = 10;
    // Levels bought by a video, and by any other payment.
    static constexpr int ADS_UP_LEVEL = 3;
    static constexpr int SKILL_UP_LEVEL = 1;

    void Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) override;
    void ToJsonValue() override;

    bool IsCanUpSkillLevel(int id) const;
    bool IsCanUpSkillRank(int id) const;
    bool IsSkillTopLevel(int id) const;
    // The caller has taken the payment. The level stops at its rank's cap.
    void UpSkillLevel(int id, int n);
    void UpSkillRank(int id);

    // The level-1 row of a profession; the Soldier's for anything that is not playable.
    const HeroData* GetHeroData(ProfessionType type) const;
    std::vector<std::shared_ptr<SkillInfo>> GetSkillsByGero(ProfessionType type) const;

    std::map<int, std::shared_ptr<SkillInfo>> AIDicSkillInfos;
    std::map<int, std::shared_ptr<SkillInfo>> DicSkillInfos;

private:
    void AnnounceRaise();
};

}  // namespace twofold
