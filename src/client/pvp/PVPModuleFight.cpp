// One ladder fight, from the making of the opponent to the new score.

#include <algorithm>
#include <cmath>

#include "client/core/Client.h"
#include "client/core/Saturate.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/ports/BattlePort.h"
#include "client/ports/DialogPort.h"
#include "client/pvp/LadderBands.h"
#include "client/pvp/PVPModule.h"
#include "client/skill/SkillInfo.h"
#include "engine/core/Random.h"
#include "foundation/ui/AudioManager.h"

namespace twofold {
namespace {

using ladder::BandOf;

constexpr int kNormalSpeed = 1;
constexpr int kDoubleSpeed = 2;
// Skills are set back by this share of the levels that their hero is.
constexpr double kSkillLevelShare = 0.7;
// A lead of this many points makes a win ten times as likely as a loss.
constexpr float kTenfoldLead = 400;

// A float draw uses range.max, but the integer draw below takes range.end, because integer
// Random::Range leaves out its upper end.
float Draw(ladder::FloatRange range) {
    return Random::Range(range.min, range.max);
}
int Draw(ladder::IntRange range) {
    return Random::Range(range.min, range.end);
}

int RoundHalfToEven(double value) {
    return TruncateToInt(std::nearbyint(value));
}

// The less expected the result, the more points it moves.
int PointsMoved(int winnerScore, int loserScore, int kValue) {
    // The gap is negative when the winner was ahead. With a K of 32, equal scores move 16 points,
    // a winner 400 ahead gets floor(2.9) = 2, and one 400 behind gets floor(29.1) = 29.
    const float gap = static_cast<float>(SaturatingSubtract(loserScore, winnerScore));
    const float expected = 1 / (std::pow(10.0f, gap / kTenfoldLead) + 1);
    return FloorToInt((1 - expected) * static_cast<float>(kValue));
}

}  // namespace

void PVPModule::InitMatch() {
    if (!CanEnterPVP()) return;
    // The score is set first because GetAIAttrRate compares it with the player's; that call in
    // turn sets the level cuts that RandomAIHero needs.
    AIScore = std::max(1, SaturatingAdd(MySocre(), Draw(BandOf(ladder::kByFights, AllPVPTimes()).scoreOffset)));
    GetAIAttrRate();
    AIHeros.clear();
    AITempInfos.clear();
    const auto& roster = Client::Ins()->Game->HeroInfos;
    for (const auto& hero : roster) AIHeros.push_back(RandomAIHero(hero));
    // Scales the rate by the first hero's HP over its copy's: 1200 against 1000 turns 0.9 into
    // 1.08. The roster needs at least one hero, as both lists are read at index 0.
    AIAttrRate =
        AIAttrRate * static_cast<float>(roster.at(0)->NowAttr.HP) / static_cast<float>(AIHeros.at(0)->NowAttr.HP);
}

// A positive lead means that the player is ahead. Outside kMinLead to kMaxLead the factor stays 1
// and no levels come off. A factor of 0.9, 3 levels off and a strength of 0.5 give a rate of 0.45,
// 1.5 levels rounded to 2, and 1.05 skill levels rounded to 1.
void PVPModule::GetAIAttrRate() {
    const int lead = SaturatingSubtract(MySocre(), AIScore);
    float factor = 1;
    int levelsOff = 0;
    if (lead >= ladder::kMinLead && lead <= ladder::kMaxLead) {
        const ladder::LeadBand& band = BandOf(ladder::kByLead, lead);
        factor = Draw(band.attrFactor);
        levelsOff = Draw(band.levelsOff);
    }
    const float strength = Draw(BandOf(ladder::kByScore, MySocre()).strength);
    const float levels = strength * static_cast<float>(levelsOff);
    AIAttrRate = factor * strength;
    AILevelRate = RoundHalfToEven(levels);
    AISkillLevelRate = RoundHalfToEven(levels * kSkillLevelShare);
}

std::shared_ptr<HeroInfo> PVPModule::RandomAIHero(const std::shared_ptr<HeroInfo>& hero) {
    const ladder::JitterBand& band = BandOf(ladder::kSkillJitter, AllPVPTimes());
    const ProfessionType profession = hero->Data->ProfessionType;
    const bool isSteady = profession == ProfessionType::Soldier || profession == ProfessionType::Arrow;

    auto copy = std::make_shared<HeroInfo>(std::max(1, hero->Level - AILevelRate), hero->Data, true);
    // InitMatch stores the returned copy at the same index in AIHeros, so each call must add
    // exactly one entry here.
    AITempInfos.push_back(hero);
    const auto& skills = hero->SkillInfos();
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const int jittered = skills[i]->Level - Draw(isSteady ? band.soldierOrArrow : band.others);
        // The copy's skills must follow the order of the hero's. Level 2 with a draw of 4 is
        // lifted from -2 to 1, and a cut of 2 then still ends at 1.
        copy->SkillInfos().at(i)->Level = std::max(1, (jittered < 0 ? 1 : jittered) - AISkillLevelRate);
    }
    return copy;
}

void PVPModule::StartFight() {
    BattlePort& battle = Client::Ins()->Battle();
    if (battle.SpeedTime() == kDoubleSpeed) {
        isPauseSpeedUp_ = true;
        battle.SetSpeedTime(kNormalSpeed);
    }
    battle.CreateGame(GameMode::Pvp);
    // The total rises at the start of a fight, the day's count only in GameEnd.
    SetAllPVPTimes(SaturatingAdd(AllPVPTimes(), 1));
    AudioManager::PlayMusic("Audio/pvp");
}

void PVPModule::GameEnd(bool isWin) {
    SetTodayEnterPVPTimes(SaturatingAdd(TodayEnterPVPTimes(), 1));
    const int formerScore = MySocre();
    CalcScoreAndRank(isWin);
    DialogPort& dialogs = Client::Ins()->Dialogs();
    if (isWin) {
        dialogs.ShowPVPWinDialog(MySocre() - formerScore);
    } else {
        dialogs.ShowPVPLoseDialog(MySocre() - formerScore);
        SetIsfirstLose(true);
    }
}

void PVPModule::OnGameExit() {
    const Client* client = Client::Ins();
    // The exchange clears the flag, so a later fight begun at normal speed is not sped up at its
    // exit.
    if (std::exchange(isPauseSpeedUp_, false)) client->Battle().SetSpeedTime(kDoubleSpeed);
    client->Dialogs().BackToBoard();
    client->Battle().CreateGame(GameMode::Normal);
    AudioManager::PlayMusic("Audio/bg");
}

// Points and rank rate come from the score and rank before the fight, so they are read before
// anything is stored; the diamond rate is read afterwards and follows the new rank. At 0.5 ranks a
// point, 16 points draw from 0 to 8 ranks, and a win subtracts them.
void PVPModule::CalcScoreAndRank(bool isWin) {
    const int score = MySocre();
    const float ranksPerPoint = GetRankRate();
    const int points = isWin ? PointsMoved(score, AIScore, GetKValue()) : PointsMoved(AIScore, score, GetKValue());
    const int ranks = FloorToInt(Random::Range(0.0f, ranksPerPoint * static_cast<float>(points)));
    SetMySocre(SaturatingAdd(score, isWin ? points : -points));
    SetRankIndex(SaturatingAdd(RankIndex(), isWin ? -ranks : ranks));
    DiamondReward = isWin ? GetRewardRate() * points : 0;
    if (isWin) Client::Ins()->Player->AddDiamond(DiamondReward, true);
    SetMyRankInfo();
}

int PVPModule::GetKValue() const {
    return BandOf(ladder::kByScore, MySocre()).kValue;
}
float PVPModule::GetRankRate() const {
    return Draw(BandOf(ladder::kMobility, RankIndex()).ranksPerPoint);
}
int PVPModule::GetRewardRate() const {
    return BandOf(ladder::kRewards, RankIndex()).diamondsPerPoint;
}

void PVPModule::GetRandomBuff() {
    int total = 0;
    for (const PVPBuff& buff : PvpBuffs) total = SaturatingAdd(total, buff.Probility);
    // The draw includes both ends, which gives the first row one chance more than its weight.
    int rest = Random::Range(0, SaturatingAdd(total, 1));
    // Weights 3 and 7 draw 0 to 10: 0 to 3 take the first row, and 4 to 10, less 3, take the
    // second.
    for (const PVPBuff& buff : PvpBuffs) {
        if (buff.Probility >= rest) {
            // This points into PvpBuffs, so the vector must not be changed while the buff is in
            // use.
            NowBuff = &buff;
            return;
        }
        rest -= buff.Probility;
    }
    NowBuff = PvpBuffs.empty() ? nullptr : &PvpBuffs.front();
}

std::string PVPModule::GetRandomNickname() {
    constexpr int kLength = 6;
    constexpr int kLastLetter = 'Z' - 'A';
    std::string name = "Player@";
    for (int i = 0; i < kLength; ++i) {
        // Negative draws give small letters, -1 being b and -25 z; the others run from A at 0 to Z
        // at 25.
        const int draw = Random::Range(-kLastLetter, kLastLetter + 1);
        name += static_cast<char>(draw < 0 ? 'a' - draw : 'A' + draw);
    }
    return name;
}

}  // namespace twofold
