#include "client/core/SaveAlarm.h"

#include "foundation/localization/LocalizedUtil.h"
#include "support/client/ClientTest.h"
#include "support/engine/FullDisk.h"

namespace twofold {
namespace {

using SaveAlarmTest = ClientTest;

TEST_F(SaveAlarmTest, AFullDiskIsToldOnceAMinuteAndItsEndOnce) {
    dialogs->tips.clear();
    {
        const FullDisk disk;
        Player().SetDiamond(77);
        RunFor(SaveAlarm::kReminderSeconds + 2);
    }
    RunFor(SaveAlarm::kReminderSeconds + 2);

    const std::string warning = LocalizedUtil::T("SAVE_FAILING");
    EXPECT_EQ(dialogs->tips, (std::vector{warning, warning, LocalizedUtil::T("SAVE_WORKING_AGAIN")}));
    Restart();
    EXPECT_EQ(Player().Diamond(), 77);
}

}  // namespace
}  // namespace twofold
