/*
 * Separates the timers of Utility by their clocks: interval timers follow real time, Delay follows
 * game time, and stamp timers follow the date.
 */
#include "client/core/Utility.h"

#include "engine/core/Clock.h"
#include "foundation/util/SUtility.h"
#include "support/client/ClientTest.h"

namespace twofold {
namespace {

using UtilityTest = ClientTest;

TEST_F(UtilityTest, IntervalTimersRunWhileTheGameStandsStill) {
    Object kept, removed;
    int ticks = 0;
    bool delayed = false;
    Utility::Ins()->AddUpdateTimer(1, &kept, [&] { ++ticks; });
    Utility::Ins()->AddUpdateTimer(1, &removed, [&] { ticks += 100; });
    Utility::Ins()->RemoveUpdateTimer(1, &removed);
    Utility::Ins()->Delay([&] { delayed = true; }, 1);
    Clock::SetScale(0);
    RunFor(3.5f);
    // Three whole seconds fit into 3.5. The removed timer would have added 100 for each tick.
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(delayed);
    // Skill point recovery stands still with the game too.
    EXPECT_EQ(Game().RecoverTime(), 600);
    Clock::SetScale(1);
    RunFor(1.1f);
    EXPECT_TRUE(delayed);
}

TEST_F(UtilityTest, StampTimersFireOnceInTheOrderOfTheirDates) {
    Object owner;
    std::string fired;
    const std::int64_t now = SUtility::Stamp_NowDateTime();
    for (const int wait : {30, 10, 20, 90}) {
        Utility::Ins()->AddTimer(now + wait, &owner, [&fired, wait] { fired += std::to_string(wait); });
    }
    Utility::Ins()->RemoveTimer(now + 20, &owner);
    MoveClock(60);
    RunFor(3);
    // After 60 seconds 10 and 30 are due and fire by date, not by registration; 20 was removed and
    // 90 is still ahead.
    EXPECT_EQ(fired, "1030");
}

}  // namespace
}  // namespace twofold
