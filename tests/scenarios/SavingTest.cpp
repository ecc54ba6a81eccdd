#include "client/compose/ComposeModule.h"
#include "foundation/localization/LocalizedUtil.h"
#include "support/engine/FullDisk.h"
#include "support/scenarios/ScenarioTest.h"

namespace twofold {
namespace {

using SavingTest = ScenarioTest;

// Saving fails from a purchase on, and works again once there is room: the player reads of each on screen, in their
// language, the first only once while it keeps failing, and loses nothing.
TEST_F(SavingTest, APlayerOnAFullDiskIsToldOnceAndOnceMoreWhenTheGameSavesAgain) {
    language = "es";
    LaunchPastTutorials();
    Player().SetCoin(1e9);
    Tap(kMergeButton);
    const size_t cards = Client::Ins()->Compose->listHeroInfos().size();
    {
        const FullDisk disk;
        Tap("ComposePage/Bottom/Buy");
        EXPECT_EQ(Toast(), LocalizedUtil::T("SAVE_FAILING"));
        game->Wait(3);
        Tap("ComposePage/Bottom/Buy");
        // The purchase's own toast, which the warning does not follow again.
        game->Wait(0.5);
        EXPECT_NE(Toast(), LocalizedUtil::T("SAVE_FAILING"));
    }
    game->Frames(2);
    EXPECT_EQ(Toast(), LocalizedUtil::T("SAVE_WORKING_AGAIN"));
    Kill();

    Launch();
    EXPECT_EQ(Client::Ins()->Compose->listHeroInfos().size(), cards + 2);
}

}  // namespace
}  // namespace twofold
