#include <fmt/ranges.h>

#include <algorithm>
#include <cstdio>

#include "bench/Bench.h"
#include "stress/PreparedSave.h"
#include "stress/bot/Bot.h"

namespace twofold {
namespace {

constexpr int kFewestDays = 14;
constexpr int kMostDays = 28;
constexpr int kLastBossLevel = 200;
// A run that has not ended by then is given up.
constexpr int kEndlessDays = 60;

void PrintBoss(const Milestone& boss) {
    fmt::print("  {:>5} {:>4} {:>8.1f} {:>8} {:>10.1f} {:>7.1f} {:>8}  {}\n", boss.level, boss.day, boss.minutesPlayed,
               boss.defeats, boss.equipmentLevel, boss.skillLevel, boss.dungeonLevel, fmt::join(boss.heroLevels, " "));
    std::fflush(stdout);
}

// Prints a line for each boss as it falls, and then all that the bot did.
Diary PlayCampaign(const Habits& habits, int days) {
    Bot bot(RepeatableRun(Bench::NewFolder(), Bench::FirstSeed), habits);
    bot.onBossBeaten = PrintBoss;
    fmt::print("  level  day  minutes  defeats  equipment  skills  dungeon  heroes\n");
    const Diary& diary = bot.GetDiary();
    while (!diary.reachedLastLevel && diary.day < days) bot.PlayDay();
    for (const auto& [deed, count] : diary.deeds) Bench::Figure(deed, count, "");
    return diary;
}

}  // namespace

// The pace that the tables are tuned for: an hour a day, nothing paid, a video now and then.
TWOFOLD_LONG_RUN(Campaign) {
    const Diary diary = PlayCampaign({}, kEndlessDays);
    const auto costDefeats = [](const Milestone& boss) { return boss.defeats > 0; };
    Bench::Figure("the first tutorials", diary.tutorialsEnded.value(), "s", 180);
    Bench::Figure("longest lull of the first half hour", diary.longestLull, "s", 60);
    Bench::Figure("until the boss of level 12 falls", diary.bosses.at(2).minutesPlayed, "min", 30);
    Bench::FigureAtLeast("bosses not beaten at the first try", std::ranges::count_if(diary.bosses, costDefeats), "", 1);
    Bench::Figure("day of the fifth hero", diary.dayOfFifthHero.value(), "", 2);
    Bench::FigureAtLeast("days to the last level", diary.day, "", kFewestDays);
    Bench::Figure("days to the last level", diary.day, "", kMostDays);
}

TWOFOLD_LONG_RUN(CampaignWithoutVideos) {
    const Diary diary = PlayCampaign({.watchesVideos = false}, kEndlessDays);
    Bench::Figure("days to the last level", diary.day, "", kEndlessDays - 1);
}

// Merging alone must not be enough.
TWOFOLD_LONG_RUN(CampaignWithoutUpgrades) {
    const Diary diary = PlayCampaign({.upgrades = false}, kMostDays);
    Bench::Figure("last boss beaten in four weeks", diary.bosses.back().level, "", kLastBossLevel - 1);
}

}  // namespace twofold
