/*
 * Sends calls from the native module to a desktop host and waits until the callbacks have come
 * back. The fixture builds the host before the platform services, which are given it. Two of the
 * calls without a callback are followed into the log, where their arguments must turn up.
 */
#include "client/config/ClientConfig.h"
#include "client/core/Client.h"
#include "host/DesktopHost.h"
#include "services/PlatformServices.h"
#include "services/bridge/NativeModule.h"
#include "support/client/ClientTest.h"

namespace twofold {
namespace {

// The real bridge against the real desktop host. Each keeps its own table of function ids and arguments.
class HostBridgeTest : public ClientTest {
protected:
    // The engine belongs to the base class and would otherwise outlive host and platform; reset
    // here, it goes while both still exist.
    ~HostBridgeTest() override { engine.reset(); }

    DesktopHost host{JObject{{"SupportIAP", true}}};
    PlatformServices platform{setup, host, {}};
};

TEST_F(HostBridgeTest, TheDesktopHostServesEveryFunctionAndAnswersEveryCallback) {
    // The flag was given to the host, so finding it in the client's config shows that it came
    // across the bridge.
    EXPECT_TRUE(Client::Ins()->Config->SupportIAP);
    NativeModule& native = *Client::Ins()->Native;
    int unanswered = 0;
    // Making a callback adds one and running it takes one off, so calls may answer at once or
    // later and in whatever order. The calls below hand over 14; banner and video ads take two
    // each.
    const auto answer = [&]() -> HostAnswer {
        ++unanswered;
        return [&](const JObject&) { --unanswered; };
    };

    EXPECT_NE(native.GetChannelName(), "");
    EXPECT_GT(native.GetDeviceInfo().Count(), 0);
    native.ReportEvent("Tapped", {{"times", 2}});
    EXPECT_TRUE(WasLogged("Tapped times=2"));
    native.LocalNotification("Title", "Come back", 0, true);
    EXPECT_TRUE(WasLogged("Come back"));

    native.Login({}, answer());
    native.ConnectSNS("network", answer());
    native.CameraScan(answer());
    native.SavePhoto(answer(), "photo", {1, 2});
    native.CheckCloudArchive("save", answer());
    native.UploadCloudArchive("save", answer());
    native.DownloadCloudArchive("save", answer());
    native.FetchAppLinkData(answer());
    native.ShowBannerAds("", answer(), answer());
    native.ShowVideoAds("", answer(), answer());
    native.ShowInterAds("", {}, answer());
    native.Order({}, answer());
    for (const auto show : {&NativeModule::ShowNativeAds, &NativeModule::ShowFloatAds, &NativeModule::ShowBoxAds}) {
        (native.*show)("", "0|0|1|1");
    }
    for (const auto call :
         {&NativeModule::HideBannerAds, &NativeModule::HideNativeAds, &NativeModule::HideFloatAds,
          &NativeModule::HideBoxAds, &NativeModule::Logout, &NativeModule::OpenUserCenter, &NativeModule::Quit,
          &NativeModule::Home, &NativeModule::Review, &NativeModule::MoreGame, &NativeModule::InitLeaderboard}) {
        (native.*call)();
    }
    native.OpenNativeView("");
    native.Share("text", "image", "");
    native.Vibrator(1, 1);
    native.ShowLeaderboard("id");
    native.ReportLeaderboard("id", "1");
    native.QueryAuthInfo("business", "user");
    native.UpdateAdsConfig({});
    EXPECT_TRUE(RunUntil([&] { return unanswered == 0; }, 6));
}

}  // namespace
}  // namespace twofold
