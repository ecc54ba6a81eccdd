/*
 * Stands in for the battle, dialogs, video, services and guides that the client reaches through
 * its ports. Calls from the rules end up in plain public fields, which a test reads afterwards.
 * Other fields work the other way: the test sets them first, and the queries return them. Nothing
 * here checks or limits what it is given, so a test sees the values just as the rules sent them.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/ClientSetup.h"
#include "client/equip/EquipInfo.h"
#include "client/guide/GuideModule.h"
#include "foundation/json/Json.h"

// Ports that record what the rules ask of them, and answer what the test has set.
namespace twofold {

// The setters write the same fields that the queries read, so a mode or speed set by the rules is
// what they read back. No call changes `running` or `bossHPShare`; those belong to the test.
struct FakeBattle : BattlePort {
    bool IsRunning() const override { return running; }
    GameMode Mode() const override { return mode; }
    void CreateGame(GameMode next) override { mode = next; }
    void Spawnhero(const std::shared_ptr<HeroInfo>& hero) override { spawned.push_back(hero); }
    float BossHPShare() const override { return bossHPShare; }
    int SpeedTime() const override { return speed; }
    void SetSpeedTime(int speedTime) override { speed = speedTime; }
    void SpeedUp(int speedTime) override { speed = speedTime; }
    int NormalGrade() const override { return dropGrade; }
    // Replaces the grade instead of adding to it: two calls with 2 leave 2.
    void AddDropGrade(int grade) override { dropGrade = grade; }
    void AddDoubleCoins(int doubleCoins) override { coinFactor = doubleCoins; }

    bool running = true;
    GameMode mode = GameMode::Normal;
    std::vector<std::shared_ptr<HeroInfo>> spawned;
    float bossHPShare = 1;
    int speed = 1;
    int dropGrade = 0;
    int coinFactor = 1;
};

struct FakeDialogs : DialogPort {
    void ShowTip(const std::string& text) override { tips.push_back(text); }
    void ShowSkillPointDialog() override { shown.push_back("SkillPoint"); }
    // The drops are those of the latest win, while `shown` keeps the names of all dialogs in
    // order.
    void ShowGameWinDialog(const EquipList& normal, const EquipList& better) override {
        shown.push_back("GameWin");
        normalDrops = normal;
        betterDrops = better;
    }
    void ShowGameLoseDialog() override { shown.push_back("GameLose"); }
    void ShowPVEFightBoard() override { shown.push_back("PVEFightBoard"); }
    void ShowPVEWinDialog() override { shown.push_back("PVEWin"); }
    void ShowPVELoseDialog() override { shown.push_back("PVELose"); }
    // The score change becomes part of the entry, so a change of 12 is recorded as "PVPWin 12".
    void ShowPVPWinDialog(int scoreChange) override { shown.push_back("PVPWin " + std::to_string(scoreChange)); }
    void ShowPVPLoseDialog(int scoreChange) override { shown.push_back("PVPLose " + std::to_string(scoreChange)); }
    void BackToBoard() override { shown.push_back("Board"); }

    std::vector<std::string> tips;
    std::vector<std::string> shown;
    EquipList normalDrops;
    EquipList betterDrops;
};

// A video ends as soon as it starts; its result reaches the rules on the next frame.
struct FakeVideo : VideoPort {
    bool IsVideoReady(const std::string&) override { return ready; }
    void ShowVideo(const std::string& placement, OnStart start, OnFinish finish) override {
        placements.push_back(placement);
        if (start) start();
        // Reports `watched` as it stands at this moment, so set it before the rules ask for the
        // video.
        if (finish) finish(watched);
    }

    bool ready = true;
    bool watched = true;
    std::vector<std::string> placements;
};

struct FakeServices : ServicePort {
    void RegisterNotifications() override { calls.push_back("Register"); }
    void CleanNotifications() override { calls.push_back("Clean"); }
    std::string CheckUpdateURL() const override { return "https://service.test/api/update/check"; }
    void ListenForServerConfig(Object*, std::function<void(const JObject&)> listener) override {
        // Kept for the test to call when the configuration should arrive. It is empty until the
        // rules have registered, and a later registration replaces it.
        deliverConfig = std::move(listener);
    }

    std::vector<std::string> calls;
    std::function<void(const JObject&)> deliverConfig;
};

// Two guides, ComposeGuide and PrizeGuide, whose scripts only become active.
struct FakeGuides : GuidePort {
    struct Guide : BaseGuide {
        using BaseGuide::BaseGuide;
        // Once active, a guide stays active: CantGuide is asked only while it is not.
        void CheckGuide() override { IsActive = IsActive || !CantGuide(); }
    };

    void AddGuides(GuideModule& module) override {
        module.AddGuide<Guide>(module.ComposeGuide, "ComposeGuide");
        module.AddGuide<Guide>(module.PrizeGuide, "PrizeGuide");
    }
    void HideTip() override { ++tipsHidden; }

    int tipsHidden = 0;
};

}  // namespace twofold
