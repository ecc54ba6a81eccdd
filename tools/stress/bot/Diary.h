#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace twofold {

// Where the bot stood when a boss fell.
struct Milestone {
    // Counted from 1, as on the board.
    int level = 0;
    int day = 0;
    double minutesPlayed = 0;
    int defeats = 0;
    // In the order they joined.
    std::vector<int> heroLevels;
    // Means over the team.
    double equipmentLevel = 0;
    double skillLevel = 0;
    int dungeonLevel = 0;
};

// What the bot has done so far, and when. Times are seconds of play.
struct Diary {
    int day = 0;
    double played = 0;
    std::vector<Milestone> bosses;
    // How often each thing was done, and how often each path was out of reach.
    std::map<std::string, int> deeds;
    std::map<std::string, int> misses;

    std::optional<double> tutorialsEnded;
    std::optional<int> dayOfFifthHero;
    // The longest time in the first half hour without a card bought, a merge or a reward taken.
    double longestLull = 0;
    bool reachedLastLevel = false;
};

}  // namespace twofold
