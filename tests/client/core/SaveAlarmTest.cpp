/*
 * Checks that SaveAlarm tells the player once when saving starts to fail and once when it works
 * again, with a quiet time between warnings.
 */
#include "client/core/SaveAlarm.h"

#include "foundation/localization/LocalizedUtil.h"
#include "support/client/ClientTest.h"
#include "support/engine/FullDisk.h"

namespace twofold {
namespace {

using SaveAlarmTest = ClientTest;

TEST_F(SaveAlarmTest, AFullDiskIsToldOnceAndItsEndOnce) {
    // Drops tips left by the start, since the list is compared whole.
    dialogs->tips.clear();
    const std::string failing = LocalizedUtil::T("SAVE_FAILING");
    const std::string working = LocalizedUtil::T("SAVE_WORKING_AGAIN");
    {
        const FullDisk disk;
        Player().SetDiamond(77);
        // Three quiet times pass, yet a lasting failure is not repeated.
        RunFor(3 * SaveAlarm::kQuietSeconds);
    }
    RunFor(2);
    EXPECT_EQ(dialogs->tips, (std::vector{failing, working}));

    // Saving that fails again soon after waits its quiet time before it is told again.
    {
        const FullDisk disk;
        Player().SetDiamond(78);
        RunFor(2);
        EXPECT_EQ(dialogs->tips.size(), 2U);
        RunFor(SaveAlarm::kQuietSeconds);
    }
    RunFor(2);
    EXPECT_EQ(dialogs->tips, (std::vector{failing, working, failing, working}));
    Restart();
    // The value set while the disk was full was written later.
    EXPECT_EQ(Player().Diamond(), 78);
}

}  // namespace
}  // namespace twofold
