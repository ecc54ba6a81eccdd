#pragma once

#include <string>
#include <vector>

#include "client/transfer/TransferTables.h"

namespace twofold {

// How far one hero has come on one of its profession's two transfer paths. All else follows from the experience.
class TransferInfo {
public:
    static constexpr int WarriorBadgeAddExp = 10;
    static constexpr int kMaxLevel = 10;

    TransferInfo(twofold::ProfessionType profession, int transfer, int exp)
        : ProfessionType(profession), TransferType(transfer), exp_(exp) {}

    int Exp() const { return exp_; }
    // 0 below the first threshold.
    int Level() const;
    bool IsMaxLevel() const { return Level() >= kMaxLevel; }
    // The row of the present level, or of level 1 before that; null when the table has none.
    const TransferData* Data() const;
    // The filled part and the whole length of the present level's bar.
    int tempExp() const;
    int ToNextLvExp() const;

    // Spends a warrior badge and saves the roster; the caller recomputes the hero. False at full level or without a
    // badge.
    bool AddExp();

    bool IsAttrUnlocked(int index) const;
    // The three abilities; a locked one is described as it will be when it unlocks.
    std::vector<std::string> GetAbilityDesc() const;
    std::string GetSingleAttrDesc(int id) const;

    twofold::ProfessionType ProfessionType;
    // The path: 1 or 2.
    int TransferType;

private:
    int exp_;
};

}  // namespace twofold
