#pragma once

#include "battle/GameManager.h"
#include "battle/fighters/Fighter.h"
#include "battle/modes/GameInfoBase.h"
#include "foundation/localization/LocalizedUtil.h"
#include "support/scenarios/BoardScenario.h"

namespace twofold {

// A scenario with videos to watch and fights to decide.
class RewardScenario : public BoardScenario {
protected:
    static constexpr const char* kVideoButton = "Bottom/GreenIconButton";

    static GameMode Mode() { return GameManager::Ins()->Mode; }

    // Starts with all five heroes, far enough for the dungeon and the ladder.
    void LaunchWithFullTeam() {
        Open();
        PlayerPrefsAES::SetInt("NowMapLevel", 1010);
        LaunchPastTutorials();
        for (const int heroID : {2001, 3001, 4001, 5001}) Game().AddHero(heroID);
    }

    void Await(const std::function<bool()>& condition) {
        if (!game->WaitUntil(condition, 300)) throw std::runtime_error("Waited in vain");
        game->Wait(0.5);
    }
    void AwaitShown(const std::string& path) {
        Await([&] { return IsShown(path); });
    }

    void WatchVideo(const std::string& button) {
        Tap(button);
        ASSERT_TRUE(IsShown("Host/Video"));
        Await([this] { return !IsShown("Host/Video"); });
    }
    void SkipVideo(const std::string& button) {
        Tap(button);
        Tap("Host/Video/Close");
    }

    // Lets the fight of that mode begin, ends it, and waits for the dialog.
    void DecideFight(GameMode mode, bool win, const std::string& dialog) {
        ASSERT_TRUE(game->WaitUntil([mode] { return Mode() == mode; }));
        const GameInfoBase& fight = *GameManager::GameInfo;
        game->Wait(mode == GameMode::Boss ? 0 : 1.5);
        ASSERT_TRUE(game->WaitUntil([&] { return fight.EnemyTeam.IsAnyAlive(); }));
        for (Character* fighter : std::vector((win ? fight.EnemyTeam : fight.MyTeam).Members)) {
            if (fighter) fighter->health->DoDeath();
        }
        AwaitShown(dialog + "(Clone)");
    }
};

}  // namespace twofold
