/*
 * Takes the client's own ads through fetching, picture loading, the reward claim and replacement
 * against a test server, then checks where a native ad is placed and when AdShowTime hides one.
 * LaunchOnTV() waits for the first ad, so the tests that start with it use VornAdInfo() without a
 * further wait. Claim() and LoadPicture() turn callbacks into plain results by running the client
 * until the callback has come.
 */
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/storage/Files.h"
#include "services/ads/AdShowTime.h"
#include "services/ads/AdsModule.h"
#include "support/services/ServicesTest.h"

namespace twofold {
namespace {

class AdsTest : public ServicesTest {
protected:
    static AdsModule& Ads() { return *Client::Ins()->Ads; }

    void LaunchOnTV() {
        clientConfig["TVMode"] = true;
        host.config["VornAppID"] = "tv";
        Launch();
        ASSERT_TRUE(Await([] { return Ads().VornAdInfo() != nullptr; }));
    }
    bool Claim() {
        std::optional<bool> granted;
        Ads().VornAdInfo()->GetReward([&](bool result) { granted = result; });
        EXPECT_TRUE(Await([&] { return granted.has_value(); }));
        return granted.value_or(false);
    }
    VornAdInfoPtr LoadPicture(const std::string& address) {
        // The id names the cache folder, so these pictures end up in ADImages/9, which the tests
        // list.
        const auto ad = std::make_shared<VornAdInfo>(JObject{{"id", 9}, {"url", "https://a.test"}, {"img", address}});
        bool done = false;
        ad->LoadADTextureAysnc([&] { done = true; });
        // The callback comes after a failed load as well, so callers judge success by ADTexture
        // and not by the end of this wait.
        EXPECT_TRUE(Await([&] { return done; }));
        return ad;
    }
};

TEST_F(AdsTest, AnOwnAdMakesTheRoundTrip) {
    LaunchOnTV();
    // The & of the device id must arrive as %26, or it would begin a new form field.
    EXPECT_EQ(server.Http().Requests("/api/Adv/get_adv").at(0).Body, "app_id=tv&udid=device%261");
    Ads().ShowVornAd({});
    EXPECT_EQ(serviceDialogs->shown.size(), 1u);

    const VornAdInfoPtr ad = Ads().VornAdInfo();
    ad->LoadADTexture();
    ASSERT_TRUE(Await([&] { return ad->ADTexture && ad->QRCodeTexture; }));
    EXPECT_EQ(ad->ADTexture->Size(), Vec2(2, 1));
    EXPECT_TRUE(Claim());

    // A claimed ad is replaced before the dialog opens again.
    Ads().ShowVornAd({});
    // The replacement is fetched from the server first, so the second dialog is awaited, while the
    // first one opened within the call.
    ASSERT_TRUE(Await([&] { return serviceDialogs->shown.size() == 2; }));
    EXPECT_EQ(Ads().VornAdInfo()->ID, ad->ID + 1);
}

TEST_F(AdsTest, APictureComesFromTheWebOrItsCacheAndNowhereElse) {
    LaunchOnTV();
    server.Http().Serve("/text.png", "no picture");
    EXPECT_FALSE(LoadPicture(server.Http().Url("/text.png"))->ADTexture);
    // Data that is no picture must not be kept, or a later load would find it in the cache.
    EXPECT_TRUE(Files::List(dataDir / "ADImages/9").empty());

    EXPECT_TRUE(LoadPicture(server.Http().Url("/ad.png"))->ADTexture);
    EXPECT_TRUE(LoadPicture(server.Http().Url("/ad.png"))->ADTexture);
    EXPECT_EQ(server.Http().Requests("/ad.png").size(), 1u);

    const std::string onDisk = dataDir / ("ADImages/9/" + Files::List(dataDir / "ADImages/9").at(0));
    EXPECT_FALSE(LoadPicture("file://" + onDisk)->ADTexture);
    EXPECT_TRUE(WasLogged("Download Texture Fail! Error:not an http"));
}

TEST_F(AdsTest, ABrokenServiceGrantsNothingAndKeepsTheAdAtHand) {
    LaunchOnTV();
    const VornAdInfoPtr ad = Ads().VornAdInfo();
    // Folds success and failure into one string: "ok" for a fetched ad, otherwise the error text.
    const auto fetchError = [&](const char* reply) {
        server.Http().Serve("/api/Adv/get_adv", reply);
        std::optional<std::string> outcome;
        Ads().VornAds->GetAd(
            [&](bool ok, const VornAdInfoPtr&, const std::string& error) { outcome = ok ? "ok" : error; });
        EXPECT_TRUE(Await([&] { return outcome.has_value(); }));
        return outcome.value_or("");
    };
    EXPECT_EQ(fetchError(R"({"code":0,"msg":"x"})"), "x");
    EXPECT_EQ(fetchError(""), "返回值为空");
    for (const char* reply : kBrokenReplies) {
        EXPECT_NE(fetchError(reply), "ok") << reply;
        server.Http().Serve("/api/Adv/get_adv_reward", reply);
        EXPECT_FALSE(Claim()) << reply;
    }
    // This compares pointers: after all the failed fetches and claims the very same ad object is
    // still in place.
    EXPECT_EQ(Ads().VornAdInfo(), ad);
}

TEST_F(AdsTest, APlacedAdGetsItsRectangleAsSharesOfTheScreen) {
    Launch();
    Node* canvas = Build(R"(<node><Canvas reference="1080 1920"/>
        <node name="Ad" anchor="top-left" pos="0 -480" size="540 960"/></node>)");
    Ads().ShowNative(nullptr, "Native");
    EXPECT_TRUE(WasLogged("[AdModule]:ShowNative Rect is NULL"));
    // Worked through on the 1080 by 1920 reference: x is 0, y is 480 / 1920 = 0.25 from the top,
    // width 540 / 1080 = 0.5 and height 960 / 1920 = 0.5.
    Ads().ShowNative(canvas->Find("Ad"), "Native");
    // The count covers both calls above, so the one without a node never reached the host.
    EXPECT_EQ(host.calls[FakeHost::kShowNative].size(), 1u);
    EXPECT_EQ(host.Last<std::string>(FakeHost::kShowNative, 1), "0|0.25|0.5|0.5");
}

// A window is a range of weekdays, with Sunday as 0, and a range of hours. The last day belongs to
// it but the last hour does not: with [[1,5],[9,18]] Friday the 15th is hidden at 17 and shown at
// 18. Days may wrap, so [6,2] hides Tuesday the 12th and shows Wednesday the 13th. A window with a
// day out of range, or of the wrong shape, hides nothing.
TEST(AdShowTimeTest, HidesOnTheDaysAndHoursOfItsWindow) {
    // 2024-03-11 is a Monday.
    const std::tuple<const char*, int, int, bool> cases[] = {
        {"[[1,5],[9,18]]", 11, 9, false}, {"[[1,5],[9,18]]", 15, 17, false}, {"[[1,5],[9,18]]", 15, 18, true},
        {"[[1,5],[9,18]]", 16, 12, true}, {"[[0,0],[0,24]]", 17, 23, false}, {"[[6,2],[0,24]]", 12, 0, false},
        {"[[6,2],[0,24]]", 13, 0, true},  {"[[1,9],[0,24]]", 11, 0, true},   {"[7]", 11, 0, true}};
    for (const auto& [window, day, hour, shown] : cases) {
        EXPECT_EQ(AdShowTime(JArray::OptParse(window)).IsShow({2024, 3, day, hour}), shown)
            << window << day << ' ' << hour;
    }
}

}  // namespace
}  // namespace twofold
