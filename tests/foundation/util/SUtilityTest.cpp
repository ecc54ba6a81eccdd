/*
 * Checks the text forms of large numbers and countdowns, and timestamps that follow the local wall
 * clock. The zone tests change the TZ variable of the whole process, so the fixture remembers its
 * value at the start and restores it at the end.
 */
#include "foundation/util/SUtility.h"

#include <ctime>

#include "foundation/util/TimeUtil.h"
#include "support/engine/EngineTest.h"
#include "support/foundation/ScopedCulture.h"

namespace twofold {
namespace {

using namespace SUtility;

class SUtilityTest : public EngineTest {
protected:
    SUtilityTest() {
        // The text is copied because a later setenv may invalidate the pointer from getenv.
        // Without a variable the optional stays empty, and SetZone then removes TZ instead of
        // setting it to an empty text.
        if (const char* zone = getenv("TZ")) ownZone_ = zone;
    }
    ~SUtilityTest() override { SetZone(ownZone_); }

    static void SetZone(const std::optional<std::string>& zone) {
        zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
        // The C library picks up the changed variable here.
        tzset();
    }

private:
    std::optional<std::string> ownZone_;
};

TEST_F(SUtilityTest, BigNumbersAreShortenedWithHalvesToEven) {
    const std::pair<double, const char*> cases[] = {{0, "0"},         {-0.4, "0"},  {2.5, "2"},      {999.5, "1000"},
                                                    {-5000, "-5000"}, {1000, "1K"}, {1125, "1.12K"}, {2.5e9, "2.5B"},
                                                    {1e21, "1AC"},    {5e26, "5AE"}};
    // 1125 is 1.125K, and the half goes to the even digit: 1.12K. 999.5 gets its unit before it is
    // rounded, so it becomes 1000 and not 1K.
    for (const auto& [number, text] : cases) EXPECT_EQ(Kit_FormatBigNum(number, 2), text);
    const ScopedCulture spanish("es-ES");
    EXPECT_EQ(Kit_FormatBigNum(1500, 2), "1,5K");
}

TEST_F(SUtilityTest, CountdownsGainHoursOnlyWhenNeeded) {
    const std::pair<float, const char*> cases[] = {
        {0, ""}, {0.5f, "00:00"}, {3599.9f, "59:59"}, {3600, "01:00:00"}, {360307, "100:05:07"}};
    // Fractions are cut off, and hours do not wrap into days: 360307 = 100 x 3600 + 5 x 60 + 7.
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Kit_NumToTime(seconds), text);
}

TEST_F(SUtilityTest, StampsFollowTheLocalWallClock) {
    const int64_t now = TimeUtil::Timestamp();
    // In TZ the sign is reversed, so -13 means 13 hours ahead of UTC. Noon on the 15th is 01:00 on
    // the 16th there, which makes the 16th today.
    SetZone("EAST-13");
    EXPECT_EQ(TimeUtil::FormatTime(now), "2024-03-15 12:00:00");
    EXPECT_EQ(Stamp_NowDateTime(), now);
    EXPECT_EQ(Stamp_StampToTime(Stamp_Today_00_00_00()), (DateTime{2024, 3, 16}));
    EXPECT_EQ(Stamp_StampToTime(Stamp_Today_23_59_59()), (DateTime{2024, 3, 16, 23, 59, 59}));

    // Summer time has begun in this zone, so its wall clock is an hour ahead of where it stood in 1970.
    SetZone("WEST5SUMMER,M3.2.0,M11.1.0");
    // The wall clock reads now minus 4 hours, while at the epoch it read minus 5, so the
    // difference is one hour more than now.
    EXPECT_EQ(Stamp_NowDateTime(), now + 3600);
}

}  // namespace
}  // namespace twofold
