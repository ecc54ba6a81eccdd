/*
 * Checks that tutorials shut one another out while one runs, and that a guide's step or end is
 * read back from the saved preferences after Restart.
 */
#include "support/client/ClientTest.h"

namespace twofold {
namespace {

using GuideModuleTest = ClientTest;

TEST_F(GuideModuleTest, OneGuideRunsAtATime) {
    Guide().ComposeGuide->CheckGuide();
    EXPECT_TRUE(Guide().IsGuiding());
    EXPECT_TRUE(Guide().PrizeGuide->CantGuide());
    Guide().ComposeGuide->OnStepDone();
    EXPECT_TRUE(Guide().ComposeGuide->CheckIsStepDone());
    EXPECT_EQ(guides->tipsHidden, 1);
}

TEST_F(GuideModuleTest, CheckpointsAndEndsSurviveARestart) {
    EXPECT_EQ(PlayerPrefsAES::GetString("PrizeGuideStep"), "0");
    Guide().ComposeGuide->CheckGuide();
    Guide().ComposeGuide->SetStep(1);
    // Ending one guide does not make IsAllEnd true, because ComposeGuide still stands at its
    // checkpoint, step 1.
    Guide().PrizeGuide->SetIsEnd(true);
    Restart();
    EXPECT_EQ(Guide().ComposeGuide->Step(), 1);
    EXPECT_FALSE(Guide().ComposeGuide->CantGuide());
    EXPECT_TRUE(Guide().PrizeGuide->CantGuide());
    EXPECT_FALSE(Guide().IsAllEnd());
}

}  // namespace
}  // namespace twofold
