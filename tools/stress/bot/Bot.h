#pragma once

#include <functional>
#include <set>
#include <string>

#include "app/Application.h"
#include "stress/bot/Sitting.h"

namespace twofold {

// Plays the campaign from a fresh save as a sensible player would, day after day, and keeps a diary. It reads the
// game's state to decide, but acts through taps alone. Each sitting is a start of the game of its own, and every
// third ends as if killed.
class Bot {
public:
    // The options must name a data folder, a seed and the wall clock of the first sitting, about noon.
    Bot(ApplicationOptions options, Habits habits) : options_(std::move(options)), habits_(habits) {}

    // Ends early at the campaign's last level. Throws when the game throws, misses an asset or leaves the bot stuck.
    void PlayDay();
    const Diary& GetDiary() const { return diary_; }

    std::function<void(const Milestone&)> onBossBeaten;

private:
    void PlaySitting(double startTime);
    void TakeTurn(Sitting& sitting, Driver& driver);
    void KeepDiary(Sitting& sitting);

    ApplicationOptions options_;
    Habits habits_;
    Diary diary_;
    std::set<std::string> doneToday_;
    int sittings_ = 0;
    int defeatsBeforeThisBoss_ = 0;
};

}  // namespace twofold
