#pragma once

#include <string>

namespace twofold {

class Sitting;

// The things that a sensible player does. Each looks at the game, and from the bare board does its thing once if it is
// worth doing, which it then answers with true. What it leaves open is dealt with by `AnswerDialog`.
namespace Chores {

// Diamonds that are not spent on draws or skill points, so that the day's boosts can be paid.
inline constexpr int kDiamondsKept = 40;
inline constexpr int kFullTeam = 5;

// Cards.cpp
bool UnlockProfession(Sitting& sitting);
bool MergeOrBuy(Sitting& sitting);

// Equipment.cpp
bool WearBest(Sitting& sitting);
bool SellSpares(Sitting& sitting);
bool DrawLottery(Sitting& sitting);

// Training.cpp
bool RaiseSkill(Sitting& sitting);
bool GetSkillPoints(Sitting& sitting);
bool TrainTransfer(Sitting& sitting);

// Rewards.cpp
bool ClaimTasks(Sitting& sitting);
bool ClaimActivity(Sitting& sitting);
bool BuyBoost(Sitting& sitting);

// Fights.cpp
inline constexpr const char* kBossChore = "boss";
inline constexpr const char* kBossDefeats = "boss fights lost";
bool FightBoss(Sitting& sitting);
bool EnterDungeon(Sitting& sitting);
bool EnterLadder(Sitting& sitting);

// Dialogs.cpp: takes what a dialog offers and leaves it, or waits for the fight that it shows.
void AnswerDialog(Sitting& sitting, const std::string& dialog);

}  // namespace Chores
}  // namespace twofold
