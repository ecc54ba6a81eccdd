#include <malloc.h>

#ifdef __has_feature
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define TWOFOLD_ADDRESS_SANITIZER
#endif
#endif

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

// What the program's blocks hold now, leaving out the freed ones that the address sanitizer keeps aside.
size_t HeapBytes() {
#ifdef TWOFOLD_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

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

using EndlessReplyScenarioTest = OnlineScenario;

// The maker's services begin to answer without end while the game runs. Each answer to a heartbeat fails once it is
// larger than an answer may be, and the ad's picture once it is larger than a picture may be; the game plays on in
// about the room it had.
TEST_F(EndlessReplyScenarioTest, RepliesWithoutEndFailAndTheGamePlaysOnInTheRoomItHad) {
    constexpr size_t kRoom = size_t{32} << 20;
    server.SetReportAnswer({{"hbTime", 1}});
    GoOnline({});
    UseTVEdition();
    LaunchPastTutorials();
    ASSERT_TRUE(game->WaitUntil([] { return Client::Ins()->Ads->VornAdInfo() != nullptr; }));

    const size_t start = HeapBytes();
    size_t peak = start;
    game->SetFrame([&](Engine& engine) {
        engine.Step(Driver::kFrame);
        peak = std::max(peak, HeapBytes());
        // Spares the machine if the replies are kept whole after all.
        if (peak - start > kRoom) Web::CancelAll();
    });
    const LoopbackServer::Reply endless{std::string(size_t{1} << 16, '{'), 200, {}, LoopbackServer::kEndless};
    server.Http().Intercept([&](const LoopbackServer::Request&) { return endless; });
    const size_t beats = server.Http().Requests("/api/report/alive").size();
    Client::Ins()->Ads->ShowVornAd({});
    game->Wait(5);

    EXPECT_GE(server.Http().Requests("/api/report/alive").size(), beats + 4);
    EXPECT_THAT(game->TakeLog(),
                testing::Contains(fmt::format("Download Texture Fail! Error:The reply is larger than {} bytes",
                                              Web::kLargestPicture)));
    EXPECT_FALSE(IsShown("VornAdDialog(Clone)/Content/Screen/Ad"));
    Tap("Frame/Close");
    const size_t cards = Client::Ins()->Compose->listHeroInfos().size();
    Tap(kMergeButton);
    Tap("ComposePage/Bottom/Buy");
    EXPECT_EQ(Client::Ins()->Compose->listHeroInfos().size(), cards + 1);
    EXPECT_LT(peak - start, kRoom);
}

}  // namespace
}  // namespace twofold
