#include "client/config/ClientConfig.h"
#include "client/core/Client.h"
#include "client/player/PlayerModule.h"
#include "engine/net/Web.h"
#include "support/scenarios/ScenarioTest.h"
#include "support/services/MakerServer.h"

namespace twofold {
namespace {

using ServicesScenarioTest = ScenarioTest;

TEST_F(ServicesScenarioTest, TheSettingsFileLeadsToTheGameService) {
    MakerServer server;
    server.SetReportAnswer({{"config", JObject{{"SupportCDKey", true}}}});
    options.settingsFile = dataDir.Write("settings.json", server.SettingsText({{"SupportScan", true}}));
    Launch();
    EXPECT_TRUE(Client::Ins()->Config->SupportScan);
    EXPECT_TRUE(game->WaitUntil([] { return Client::Ins()->Config->SupportCDKey; }, 10));
}

TEST_F(ServicesScenarioTest, ByDefaultNothingIsContactedAndVideosPlayOverTheBoardAlsoAfterARestart) {
    Launch();
    EXPECT_FALSE(game->WaitUntil(Web::IsBusy, 7));

    std::vector<bool> results;
    const auto showVideo = [&] { Player().ShowVideo([&](bool watched) { results.push_back(watched); }); };
    showVideo();
    game->Wait(1);
    Tap("Host/Video/Close");
    showVideo();
    Client::Ins()->RestartGame();
    game->Wait(2);
    ASSERT_TRUE(Client::IsInited());
    showVideo();
    game->Wait(6);
    EXPECT_EQ(results, (std::vector{false, true}));
}

}  // namespace
}  // namespace twofold
