#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "stress/KillTrial.h"
#include "stress/Monkey.h"
#include "stress/PreparedSave.h"
#include "support/engine/TestPaths.h"

namespace twofold {
namespace {

// Short forms of the benchmark's long runs "Monkey" and "Kills". Both throw at the first fault that they find.
class EnduranceTest : public ::testing::TestWithParam<bool> {
protected:
    EnduranceTest() {
        Files::CreateFolder(options.engine.dataDir);
        if (GetParam()) PreparedSave{}.Write(options);
    }

    TempDir folder;
    ApplicationOptions options = RepeatableRun(folder / "save", 1);
};

TEST_P(EnduranceTest, AMonkeyBreaksNothingAndFindsBackToTheCampaign) {
    Monkey monkey(options, {.drawsEvery = 50});
    monkey.Play(1000);
    EXPECT_GT(monkey.ControlsTouched(), 20) << "It is stuck somewhere";
}

TEST_P(EnduranceTest, AKilledGameStartsAgainWithNothingLostOrDoubled) {
    KillTrial trial(options);
    for (int kill = 0; kill < 4; ++kill) EXPECT_NO_THROW(trial.KillOnce());
}

INSTANTIATE_TEST_SUITE_P(, EnduranceTest, ::testing::Bool(),
                         [](const auto& run) { return run.param ? "RichSave" : "NewGame"; });

}  // namespace
}  // namespace twofold
