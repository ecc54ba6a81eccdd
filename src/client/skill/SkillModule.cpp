/*
 * Keeps the skill levels and ranks, loads them from the encrypted preferences and decides when
 * they may rise. Levels climb to the cap of the rank, a rank-up lifts that cap by ten, and the two
 * alternate up to the top level. Each raise is announced and then saved. The raising methods do
 * not ask the IsCan methods themselves, so callers must do so first.
 */
#include "client/skill/SkillModule.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/core/Saturate.h"
#include "client/game/GameModule.h"
#include "foundation/data/PlayerPrefsAES.h"

namespace twofold {
namespace {

std::string LevelKey(int id) {
    return "SkillLevel" + std::to_string(id);
}

std::string RankKey(int id) {
    return "SkillRank" + std::to_string(id);
}

int LevelCap(const SkillInfo& skill) {
    // Rank 0 caps the level at 10, and rank 4 at 50.
    return SaturatingMultiply(SaturatingAdd(skill.Rank, 1), SkillModule::PER_RANK_LEVEL);
}

}  // namespace

void SkillModule::Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) {
    for (const SkillData& data : Client::Ins()->Game->SkillDatas) {
        const SkillInfo saved(&data, PlayerPrefsAES::GetInt(LevelKey(data.ID), 1),
                              PlayerPrefsAES::GetInt(RankKey(data.ID), 0));
        // The two sets get separate objects, so changing an opponent's skill leaves the player's
        // alone. Both point at the same table rows, which must outlive them.
        DicSkillInfos[data.ID] = std::make_shared<SkillInfo>(saved);
        AIDicSkillInfos[data.ID] = std::make_shared<SkillInfo>(saved);
    }
    BaseModule::Init(db, json, std::move(done));
}

void SkillModule::ToJsonValue() {
    for (const auto& [id, skill] : DicSkillInfos) {
        PlayerPrefsAES::SetInt(LevelKey(id), skill->Level);
        PlayerPrefsAES::SetInt(RankKey(id), skill->Rank);
    }
}

bool SkillModule::IsCanUpSkillLevel(int id) const {
    const SkillInfo& skill = *DicSkillInfos.at(id);
    return skill.Level < std::min(LevelCap(skill), MAX_SKILL_LEVEL);
}

bool SkillModule::IsCanUpSkillRank(int id) const {
    const SkillInfo& skill = *DicSkillInfos.at(id);
    // Only a level exactly at its cap allows a rank-up. At level 50 it is refused, which keeps the
    // rank at 4 and the cap at the top level.
    return skill.Level == LevelCap(skill) && skill.Level != MAX_SKILL_LEVEL;
}

bool SkillModule::IsSkillTopLevel(int id) const {
    return !IsCanUpSkillLevel(id) && !IsCanUpSkillRank(id);
}

void SkillModule::UpSkillLevel(int id, int n) {
    SkillInfo& skill = *DicSkillInfos.at(id);
    // Levels beyond the cap are lost: 3 levels on level 9 at rank 0 give 10.
    skill.Level = std::min(SaturatingAdd(skill.Level, n), LevelCap(skill));
    AnnounceRaise();
}

void SkillModule::UpSkillRank(int id) {
    ++DicSkillInfos.at(id)->Rank;
    AnnounceRaise();
}

void SkillModule::AnnounceRaise() {
    // Listeners already see the new level or rank, but run before it is saved.
    GameModule::SkillLevelUp.Trigger();
    ToJsonValue();
}

const HeroData* SkillModule::GetHeroData(ProfessionType type) const {
    return &Client::Ins()->Game->HeroDatas.At(HeroData::IdOf(IsPlayable(type) ? type : ProfessionType::Soldier, 1));
}

std::vector<std::shared_ptr<SkillInfo>> SkillModule::GetSkillsByGero(ProfessionType type) const {
    std::vector<std::shared_ptr<SkillInfo>> skills;
    for (const int id : GetHeroData(type)->Skills) skills.push_back(DicSkillInfos.at(id));
    return skills;
}

}  // namespace twofold
