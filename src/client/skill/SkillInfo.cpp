/*
 * Works out a skill's costs, cooldown, effect values and description from its table row and its
 * present level and rank. Nothing is cached, so a change of level or rank shows in the next call.
 * The effect values and the texts share one level formula, but only AttackParam adds the transfer
 * bonus.
 */
#include "client/skill/SkillInfo.h"

#include <string_view>

#include "client/core/Saturate.h"
#include "client/game/HeroInfo.h"
#include "client/skill/SkillModule.h"
#include "client/transfer/TransferTables.h"
#include "engine/core/Strings.h"
#include "foundation/localization/Format.h"

namespace twofold {
namespace {

constexpr int kLevelsPerBonus = 10;
constexpr float kPercent = 0.01f;

int ParamAt(const std::vector<int>& terms, std::int64_t level) {
    // The division drops the remainder before the multiplication, so the bonus comes in steps:
    // terms 100, 5, 20 at level 25 give 100 + 125 + 2 * 20 = 265. The 64-bit level keeps the
    // products from overflowing before they are saturated.
    return terms.empty() ? 0 : Saturate(terms[0] + level * terms[1] + level / kLevelsPerBonus * terms[2]);
}

int CostAt(const std::vector<int>& terms, std::int64_t step) {
    // Entry 0 is the currency. An empty list throws here, unlike in ParamAt.
    return Saturate(terms.at(1) + step * terms.at(2));
}

void FillIn(std::string& text, std::string_view placeholder, const std::vector<int>& terms, int level) {
    text = ReplaceAll(text, placeholder, terms.empty() ? "" : std::to_string(ParamAt(terms, level)));
}

}  // namespace

int SkillInfo::UpLevelCost() const {
    // Level 1 pays the first cost, so costs of 100 growing by 50 ask 200 at level 3. Ranks start
    // at 0 and need no shift.
    return CostAt(SkillData->UpLevelCost, Level - 1);
}

int SkillInfo::UpRankCost() const {
    return CostAt(SkillData->UpRankCost, Rank);
}

float SkillInfo::CDTime() const {
    const std::vector<float>& terms = SkillData->CDTime;
    return terms.empty() ? 0 : terms[0] + terms[1] * static_cast<float>(Level) + terms[2] * static_cast<float>(Rank);
}

int SkillInfo::AttackParam() const {
    // The transfer value is in percent: 50 turns 200 into 300.
    return TruncateToInt((1 + TransferSkillValue * kPercent) *
                         static_cast<float>(ParamAt(SkillData->AttackParam, Level)));
}

int SkillInfo::Param1() const {
    return ParamAt(SkillData->Param1, Level);
}

int SkillInfo::Param2() const {
    return ParamAt(SkillData->Param2, Level);
}

int SkillInfo::Param3() const {
    return ParamAt(SkillData->Param3, Level);
}

bool SkillInfo::IsUnlock(const HeroInfo& hero) const {
    return hero.Level >= SkillData->UnlockLevel;
}

void SkillInfo::ApplyTransferAttr(const TransferEffectValue& effect) {
    if (effect.SkillId != SkillData->ID) return;
    // Bonuses add up, so applying the same effect twice counts it twice.
    TransferSkillValue += effect.SkillValue;
    TransferSkillEffect += effect.SkillEffect;
}

std::string SkillInfo::InfoDetail() const {
    const auto describe = [this](int level) {
        return Format("{0} Lv.{1}", SkillData->Name, level) + '\n' + SkillInfoDes(level) + '\n';
    };
    return Level < SkillModule::MAX_SKILL_LEVEL ? describe(Level) + describe(Level + 1) : describe(Level);
}

std::string SkillInfo::SkillInfoDes(int level) const {
    // A description counts the levels gained, so that of level 1 shows the table's base values.
    const int gained = level - 1;
    std::string text = SkillData->Description;
    FillIn(text, "#1", SkillData->AttackParam, gained);
    FillIn(text, "#2", SkillData->Param1, gained);
    FillIn(text, "#3", SkillData->Param2, gained);
    FillIn(text, "#4", SkillData->Param3, gained);
    return text;
}

}  // namespace twofold
