/*
 * Plays two days with a bot on a repeatable run and reads the diary it keeps: the first day is
 * checked for pace, the second for how many features were met. The order matters, since the later
 * checks compare against the first day.
 */
#include <gtest/gtest.h>

#include "stress/PreparedSave.h"
#include "stress/bot/Bot.h"
#include "support/engine/TestPaths.h"

namespace twofold {
namespace {

// The whole campaign is the benchmark's run "Campaign".
TEST(BotTest, ANewPlayerKeepsThePaceAndMeetsEveryFeatureInTwoDays) {
    const TempDir save;
    Bot bot(RepeatableRun(save.Path(), 1), {.sittingsADay = 1});
    bot.PlayDay();
    const Diary& diary = bot.GetDiary();
    EXPECT_LT(diary.tutorialsEnded.value(), 180);
    EXPECT_LT(diary.longestLull, 60);
    ASSERT_GE(diary.bosses.size(), 3u) << "the boss of level 12 stands after half an hour";

    // Copied before the next day is played, because the diary is a reference and its list of
    // bosses goes on growing.
    const size_t bossesOfFirstDay = diary.bosses.size();
    bot.PlayDay();
    EXPECT_EQ(diary.dayOfFifthHero, 2);
    EXPECT_GT(diary.bosses.size(), bossesOfFirstDay);
    for (const char* deed : {"merges", "boss fights lost", "changes of equipment", "grades sold", "ten-draws", "videos",
                             "skills raised", "badges spent", "tasks claimed", "activity boxes", "boosts bought",
                             "offline rewards", "dungeon fights won", "ladder fights won"}) {
        EXPECT_TRUE(diary.deeds.contains(deed)) << deed;
    }
}

}  // namespace
}  // namespace twofold
