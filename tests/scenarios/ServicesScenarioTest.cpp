#include "client/compose/ComposeModule.h"
#include "client/config/ClientConfig.h"
#include "client/core/Client.h"
#include "client/player/PlayerModule.h"
#include "engine/net/Web.h"
#include "services/account/KWPassLogin.h"
#include "services/account/LoginModule.h"
#include "services/ads/AdsModule.h"
#include "support/scenarios/OnlineScenario.h"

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

using RedirectScenarioTest = OnlineScenario;

// The maker's services answer every form and report with a redirect to another host, which would take them all; then
// only the ad's picture is fetched from there.
TEST_F(RedirectScenarioTest, FormsAndReportsNeverFollowARedirectToAnotherHostAndTheGameGoesOn) {
    MakerServer elsewhere(LoopbackServer::kOtherHost);
    elsewhere.AddAccount("captain", "secret1", true);
    server.Http().Intercept([&](const LoopbackServer::Request& request) {
        return LoopbackServer::Reply{"", 307, {{"Location", elsewhere.Http().Url(request.Path)}}};
    });
    GoOnline({{"UseVorn", true}, {"VornAppID", "42"}});
    UseTVEdition();
    Open();
    KWPassLogin::SetUsername("captain");
    KWPassLogin::SetPassword("secret1");
    LaunchPastTutorials();
    EXPECT_FALSE(Client::Ins()->Login->LoginData);
    EXPECT_FALSE(IsShown("KWPass(Clone)"));
    const size_t cards = Client::Ins()->Compose->listHeroInfos().size();
    Tap(kMergeButton);
    Tap("ComposePage/Bottom/Buy");
    EXPECT_EQ(Client::Ins()->Compose->listHeroInfos().size(), cards + 1);
    game->Wait(7);

    const auto seenElsewhere = [&] {
        std::vector<std::string> seen;
        for (const auto& request : elsewhere.Http().Requests()) seen.push_back(request.Method + " " + request.Path);
        return seen;
    };
    EXPECT_THAT(seenElsewhere(), testing::IsEmpty());
    for (const char* path : {"/ucenter/user/login_with_username", "/api/Adv/get_adv", MakerServer::kUploadPath}) {
        EXPECT_THAT(server.Http().Requests(path), testing::Not(testing::IsEmpty())) << path;
    }
    const std::vector<std::string> log = game->TakeLog();
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("answer to POST " +
                                                          server.Http().Url("/ucenter/user/login_with_username") +
                                                          ": it leads to another host")));
    EXPECT_THAT(log, testing::Each(testing::Not(testing::HasSubstr("secret1"))));

    // The reports that failed are sent again, and a picture may come from anywhere.
    server.Http().Intercept({});
    server.Http().On("/ad.png", [&](const LoopbackServer::Request&) {
        return LoopbackServer::Reply{"", 302, {{"Location", elsewhere.Http().Url("/ad.png")}}};
    });
    EXPECT_TRUE(game->WaitUntil([&] { return !server.Batches().empty(); }));
    Client::Ins()->Ads->ShowVornAd({});
    ASSERT_TRUE(game->WaitUntil([] {
        const auto ad = Client::Ins()->Ads->VornAdInfo();
        return ad && ad->ADTexture;
    }));
    game->Frames();
    EXPECT_TRUE(IsShown("VornAdDialog(Clone)/Content/Screen/Ad"));
    EXPECT_THAT(seenElsewhere(), testing::ElementsAre("GET /ad.png"));
}

}  // namespace
}  // namespace twofold
