#pragma once

#include "pack/tables/GameTables.h"

// The game trusts its tables and the tutorials lean on particular rows, so what they rely on is checked before anything
// ships. Each check throws a ContentError at the first fault.
namespace twofold {

struct Element;

constexpr int kProfessions = 5;
constexpr int kTopHeroLevel = 50;
constexpr int kFirstMap = 1001;
// Every fourth campaign level is a boss.
constexpr int kBossEvery = 4;
constexpr int kFirstBossMap = kFirstMap + kBossEvery - 1;

constexpr int HeroId(int profession, int level) {
    return profession * 1000 + level;
}

void CheckTables(const GameTables& tables);

// Heroes, skills, card prices and transfer paths.
void CheckHeroTables(const GameTables& tables);
// Campaign and dungeon. Relies on the heroes' tables being sound.
void CheckFightTables(const GameTables& tables);
// Equipment, lottery, tasks and ladder. Relies on the campaign being sound.
void CheckRewardTables(const GameTables& tables);

// Gives the root of the template with that resource path.
using TemplateReader = std::function<Element(const std::string& path)>;
// What the skills' templates and their rows must agree on. Relies on the heroes' tables being sound.
void CheckSkillTemplates(const GameTables& tables, const TemplateReader& read);

}  // namespace twofold
