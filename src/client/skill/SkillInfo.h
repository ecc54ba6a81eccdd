#pragma once

#include <string>

#include "client/skill/SkillData.h"

namespace twofold {

class HeroInfo;
struct TransferEffectValue;

// One skill's level and rank, and the numbers that follow from them. The SkillModule makes them; heroes share them.
class SkillInfo {
public:
    SkillInfo(const twofold::SkillData* data, int level, int rank) : SkillData(data), Level(level), Rank(rank) {}

    int UpLevelCost() const;
    int UpRankCost() const;
    float CDTime() const;
    int AttackParam() const;
    int Param1() const;
    int Param2() const;
    int Param3() const;
    bool IsUnlock(const HeroInfo& hero) const;

    // Adds a transfer bonus if it names this skill.
    void ApplyTransferAttr(const TransferEffectValue& effect);

    // Name and description of this level and, below the top, of the next.
    std::string InfoDetail() const;
    std::string SkillInfoDes(int level) const;

    const twofold::SkillData* SkillData;
    int Level;
    int Rank;
    float TransferSkillEffect = 0;
    float TransferSkillValue = 0;
};

}  // namespace twofold
