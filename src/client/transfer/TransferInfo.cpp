/*
 * Derives all there is to know about one hero's transfer from its stored experience. Each call
 * looks the level up anew in the module's thresholds, and the table row, the bar and the unlocked
 * abilities follow from that level, so nothing has to be refreshed when the experience grows.
 */
#include "client/transfer/TransferInfo.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/core/Saturate.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/transfer/TransferModule.h"
#include "engine/core/Log.h"

namespace twofold {
namespace {

constexpr std::array<int, TransferData::kAbilityCount> kUnlockLevels = {1, 3, 5};

const TransferModule& Tables() {
    return *Client::Ins()->Transfer;
}

}  // namespace

int TransferInfo::Level() const {
    return Tables().GetLevelByExp(exp_);
}

const TransferData* TransferInfo::Data() const {
    return Tables().GetTransferData(ProfessionType, TransferType, std::max(Level(), 1));
}

int TransferInfo::tempExp() const {
    // At full level the last bar stays on show, filled.
    const int barLevel = IsMaxLevel() ? Level() - 1 : Level();
    // With level 2 at 100 and level 3 at 250, an experience of 130 gives 30 of a bar of 150. Below
    // the first threshold the difference is negative and becomes 0.
    return std::max(SaturatingSubtract(exp_, Tables().GetExpByLevel(barLevel)), 0);
}

int TransferInfo::ToNextLvExp() const {
    const int barLevel = std::clamp(Level(), 1, kMaxLevel - 1);
    return Tables().GetExpByLevel(barLevel + 1) - Tables().GetExpByLevel(barLevel);
}

bool TransferInfo::AddExp() {
    if (IsMaxLevel()) {
        Log::Error("已是最大等级");
        return false;
    }
    // Comes after the level check, so that a hero at full level loses no badge.
    if (!Client::Ins()->Player->UseWarriorBadges(1)) return false;
    exp_ = SaturatingAdd(exp_, WarriorBadgeAddExp);
    GameModule::HeroInfoChanged.Trigger();
    return true;
}

bool TransferInfo::IsAttrUnlocked(int index) const {
    return index >= 0 && index < TransferData::kAbilityCount && Level() >= kUnlockLevels[index];
}

std::vector<std::string> TransferInfo::GetAbilityDesc() const {
    std::vector<std::string> texts;
    const TransferData* row = Data();
    if (!row) return texts;
    for (int index = 0; index < TransferData::kAbilityCount; ++index) {
        // An ability's ids rise by one with each level.
        const int levelsToGo = std::max(kUnlockLevels[index] - row->Level, 0);
        // At level 2 the second ability, which unlocks at 3, is described by its id plus 1.
        texts.push_back(GetSingleAttrDesc(row->AttrIndex[index] + levelsToGo));
    }
    return texts;
}

std::string TransferInfo::GetSingleAttrDesc(int id) const {
    return Tables().GetAbilityDesByID(id);
}

}  // namespace twofold
