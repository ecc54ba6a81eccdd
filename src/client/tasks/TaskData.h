#pragma once

#include <string>

namespace twofold {

// What a task counts. The table holds the numbers.
enum class TaskType {
    Main,
    PushWatchAD,
    UpgradeSkill,
    UpgradeHero,
    GetFreeCoin,
    SpeedUp,
    FitBoss,
    Challenge,
    Arena,
    TenLucklyDraw,
    SellEquip,
    GetThreeTimeCoin,
    GetFreeDiamod,
    Automatic,
    ActiveTo10,
    ActiveTo30,
    ActiveTo50,
    ActiveTo80,
    ActiveTo100,
};

// Which list a task belongs to. Normal covers the main and the daily tasks.
enum class TaskFlag { Normal, Activity, Box };

// A row of the table "Task".
struct TaskData {
    int ID = 0;
    TaskFlag Flag = TaskFlag::Normal;
    TaskType Type = TaskType::Main;
    int Icon = 0;
    std::string Title;
    // "#" stands for the goal.
    std::string Desc;
    int Goal = 0;
    // Diamonds for main and daily tasks, points for activity tasks, the amount of its prize for a box.
    int Reward = 0;
};

}  // namespace twofold
