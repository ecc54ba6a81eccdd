/*
 * Checks equipment, lottery, tasks and ladder against fixed counts and against what the tutorials
 * need. Rows are picked with Where, which borrows them in table order and can narrow a pick
 * further, so checks on the first row or on a position depend on the order in the table.
 * CheckTasks tests each task's flag and goal before it hands over to the checks of each kind.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>

#include "pack/tables/TableChecks.h"

namespace twofold {
namespace {

constexpr int kSlots = 5;
constexpr int kWeaponSlot = 0;
constexpr int kWeaponKinds = 4;
constexpr int kTopGrade = 4;
constexpr int kLotteryPools = 2;
constexpr int kFlags = 5;
constexpr int kBuffTypes = 3;

// The numbers of the columns "Flag" and "Type" of the tasks.
constexpr int kNormalTask = 0;
constexpr int kActivityTask = 1;
constexpr int kBoxTask = 2;
constexpr int kMainType = 0;
constexpr int kUpgradeSkillType = 2;
constexpr int kFreeCoinType = 4;
constexpr int kLastDailyType = 5;
// The boxes take the types 14 to 18, in the order of kBoxGoals.
constexpr int kFirstBoxType = 14;

constexpr int kActivityTasks = 10;
constexpr int kActivityReward = 5;
constexpr std::array kBoxGoals = {10, 30, 50, 80, 100};
// The gold supply pays for this many kills.
constexpr int kGoldSupplyKills = 20;

using Rows = std::vector<const SourceRow*>;

Rows Where(const Rows& rows, const std::string& column, int value) {
    Rows found;
    std::ranges::copy_if(rows, std::back_inserter(found),
                         [&](const SourceRow* row) { return row->Int(column) == value; });
    return found;
}

// The result points into the table, which must outlive it.
Rows Where(const SourceTable& table, const std::string& column, int value) {
    Rows all;
    for (const SourceRow& row : table.Rows()) all.push_back(&row);
    return Where(all, column, value);
}

void CheckEquipment(const GameTables& tables) {
    const SourceTable& kinds = tables["EquipData"];
    for (const SourceRow& kind : kinds.Rows()) {
        const int hand = kind.Int("HandType");
        kind.Require(kind.Int("Type") < kSlots, "there is no such slot");
        // HandType matters for slot 0 only; other pieces may hold anything there.
        kind.Require(kind.Int("Type") != kWeaponSlot || (hand >= 1 && hand <= kWeaponKinds),
                     "no hero could hold this weapon");
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        // Kinds with MinLevel 1 and 10 pass, kinds with 5 and 10 do not.
        kinds.Require(!Where(Where(kinds, "Type", slot), "MinLevel", 1).empty(),
                      fmt::format("slot {} needs a kind with MinLevel 1", slot));
    }
    tables["EquipRate"].RequireKeysFrom(0, kSlots);
    tables["EquipAttr"].RequireKeysFrom(1, kTopHeroLevel);
    for (const SourceRow& row : tables["EquipAttr"].Rows()) {
        row.Require(row.Int("AttackRange") == 0 && row.Int("MoveSpeed") == 0,
                    "AttackRange and MoveSpeed must be 0, since every worn piece adds them");
    }
    // Grades count from 0 to 4, hence five keys.
    tables["EquipGrade"].RequireKeysFrom(0, kTopGrade + 1);
    for (const SourceRow& row : tables["EquipGrade"].Rows()) {
        row.Require(!row.Ints("AttrCount").empty() && !row.Ints("ExtraAttrCount").empty(), "both counts need an entry");
    }
    for (const SourceRow& row : tables["EquipSpecial"].Rows()) {
        row.Require(row.Numbers("Random").size() == 2, "Random must hold two numbers");
    }
}

void CheckLottery(const GameTables& tables) {
    const SourceTable& prizes = tables["PrizeRare"];
    for (const SourceRow& prize : prizes.Rows()) {
        prize.Require(prize.Int("PoolId") >= 1 && prize.Int("PoolId") <= kLotteryPools, "there is no such pool");
        // Looked up only to refuse a prize whose grade does not exist.
        tables["EquipGrade"].Referenced(prize.Int("GradeLevel"), prize);
    }
    for (int pool = 1; pool <= kLotteryPools; ++pool) {
        const Rows best = Where(Where(prizes, "PoolId", pool), "GradeLevel", kTopGrade);
        // More prizes than those of weight 0 means that at least one can be drawn. Weights of 0, 0
        // and 5 give 3 > 2 and pass; a pool without any top prize gives 0 > 0 and fails.
        prizes.Require(best.size() > Where(best, "Probability", 0).size(),
                       fmt::format("pool {} needs a prize of grade {} with a positive weight", pool, kTopGrade));
    }
}

void CheckMainAndDailyTasks(const SourceTable& tasks, const SourceTable& maps) {
    const Rows normal = Where(tasks, "Flag", kNormalTask);
    for (const SourceRow* task : normal)
        task->Require(task->Int("Type") <= kLastDailyType, "no daily task counts this type");

    const Rows main = Where(normal, "Type", kMainType);
    tasks.Require(!main.empty(), "needs a main task");
    for (const SourceRow* task : main) {
        // Asks two things at once: the goal must be a level in Map, and that level a boss.
        task->Require(maps.Referenced(task->Int("Goal"), *task).Int("MapType") == 1,
                      "a main task's goal must be a boss level");
    }
    // Looks at the first main task in the table, whatever the goals of the others. The test above
    // ensures there is one.
    main.front()->Require(main.front()->Int("Goal") <= kFirstBossMap,
                          "the task tutorial claims this after the first boss");

    // A main task with this goal is kept here too, but neither type below matches it.
    const Rows once = Where(normal, "Goal", 1);
    tasks.Require(!Where(once, "Type", kUpgradeSkillType).empty() || !Where(once, "Type", kFreeCoinType).empty(),
                  "the task tutorial needs a daily task of one skill upgrade or one gold supply");
}

void CheckActivity(const SourceTable& tasks, const SourceTable& maps) {
    const Rows activity = Where(tasks, "Flag", kActivityTask);
    tasks.Require(activity.size() == kActivityTasks, fmt::format("needs {} activity tasks", kActivityTasks));
    for (const SourceRow* task : activity) {
        task->Require(task->Int("Reward") == kActivityReward,
                      fmt::format("an activity task pays {} points", kActivityReward));
    }

    const Rows boxes = Where(tasks, "Flag", kBoxTask);
    // The count must be right first, since the loop below uses the position in boxes as an index
    // into kBoxGoals, and front() needs a box.
    tasks.Require(boxes.size() == kBoxGoals.size(), fmt::format("needs {} boxes", kBoxGoals.size()));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The third box, at i = 2, must have type 16 and goal 50.
        const int type = kFirstBoxType + static_cast<int>(i);
        boxes[i]->Require(boxes[i]->Int("Goal") == kBoxGoals[i] && boxes[i]->Int("Type") == type,
                          fmt::format("this box must have type {} and goal {}", type, kBoxGoals[i]));
    }

    // The first box pays gold for as many kills as its reward says.
    const int mostKills = std::max(kGoldSupplyKills, boxes.front()->Int("Reward"));
    for (const SourceRow& map : maps.Rows()) {
        // The product is a double and cannot wrap. With a reward of 30 in the first box, OutGold
        // may be at most 71582788.
        map.Require(map.Number("OutGold") * mostKills <= std::numeric_limits<int>::max(),
                    fmt::format("OutGold x {} overflows", mostKills));
    }
}

void CheckTasks(const SourceTable& tasks, const SourceTable& maps) {
    for (const SourceRow& task : tasks.Rows()) {
        // Flags 0, 1 and 2 are each picked up by one of the checks below; a task with a higher one
        // would pass unexamined.
        task.Require(task.Int("Flag") <= kBoxTask, "there is no such flag");
        task.Require(task.Int("Goal") >= 1, "Goal must be at least 1");
    }
    CheckMainAndDailyTasks(tasks, maps);
    CheckActivity(tasks, maps);
}

void CheckLadder(const GameTables& tables) {
    tables["PVPRank"].RequireKeysFrom(1, 1);
    for (const SourceRow& row : tables["PVPRank"].Rows()) {
        row.Require(row.Int("FlagIndex") >= 1 && row.Int("FlagIndex") <= kFlags,
                    fmt::format("flags count from 1 to {}", kFlags));
    }
    // Buff types count from 0, so 0, 1 and 2 pass.
    for (const SourceRow& row : tables["PVPBuff"].Rows())
        row.Require(row.Int("Type") < kBuffTypes, "there is no such buff");
}

}  // namespace

void CheckRewardTables(const GameTables& tables) {
    CheckEquipment(tables);
    CheckLottery(tables);
    CheckTasks(tables["Task"], tables["Map"]);
    CheckLadder(tables);
}

}  // namespace twofold
