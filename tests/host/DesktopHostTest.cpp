/*
 * Plays the game's side of the desktop host and checks the answers it gets for videos, payments,
 * quitting, banners, panels and web pages. Every request goes through the host's own name lookup:
 * a number is turned into a method name, which is then called on the bridge object. Answers come
 * back through a callback object that records them as id followed by content. The fixture connects
 * once in its constructor, and sheets are operated with pointer presses at their place on the
 * screen.
 */
#include "host/DesktopHost.h"

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/net/Browser.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "support/engine/EngineTest.h"

namespace twofold {
namespace {

using testing::ElementsAre;

enum Function {
    // These numbers are passed to getFunc, which returns the name of the method to call.
    kSetCallback = 1,
    kOrder = 13,
    kQuit = 16,
    kOpenWebView = 17,
    kIsVideoReady = 21,
    kShowVideo = 22,
    kShowBanner = 24,
    kShowNative = 26,
    kHideNative = 27,
    kShare = 33,
};

struct Game : HostCallback {
    const std::string& InterfaceName() const override { return interfaceName; }
    // Id and content are joined into one string, so a single comparison checks both, and the list
    // keeps the order of arrival.
    void onCallback(int id, const std::string& content) override { answers.push_back(std::to_string(id) + content); }
    void onEvent(const std::string&, const std::string&) override {}

    std::string interfaceName;
    std::vector<std::string> answers;
};

class DesktopHostTest : public EngineTest {
protected:
    DesktopHostTest() {
        Localization::Init(LanguageEnum::en);
        LocalizedDict::Ins()->Load("UIPrefabText");
        Connect();
    }
    // The dictionary is reached through Ins() and outlives the fixture, so the table loaded in the
    // constructor is unloaded here.
    ~DesktopHostTest() override { LocalizedDict::Ins()->UnLoad(); }

    // The class name is not fixed here: AppActivity supplies it as value 2, just as the bridge
    // supplies the callback's interface name as value 3 in Connect.
    HostObject& BridgeClass() {
        return host.FindClass(
            std::get<std::string>(host.FindClass(host.Identifier() + ".AppActivity").Call("getV", {2})));
    }
    HostValue Call(int function, const HostArguments& arguments = {}) {
        const auto nameOf = [&](int id) { return std::get<std::string>(BridgeClass().Call("getFunc", {id})); };
        // Function 0 names the method that returns the bridge object; the wanted method is then
        // called on that object.
        return std::get<HostObject*>(BridgeClass().Call(nameOf(0), {}))->Call(nameOf(function), arguments);
    }
    // Each call makes a new Game with an empty list of answers. The interface name is filled in
    // before the object is handed over as the callback.
    void Connect() {
        game = std::make_shared<Game>();
        game->interfaceName = std::get<std::string>(BridgeClass().Call("getV", {3}));
        Call(kSetCallback, {game});
    }

    static Rect ScreenRect(const std::string& path) {
        const Node* node = Scenes::Find(path);
        // Throwing with the path makes a sheet that did not appear a readable failure instead of a
        // null access.
        if (!node) throw std::runtime_error(path + " is not shown");
        // Pointer input works in screen coordinates, so the node's rectangle is converted through
        // the view of its root canvas.
        return Canvas::RootOf(node)->ViewTransform().Apply(node->WorldRect());
    }
    void Tap(const std::string& path) {
        // A sheet that was just requested gets a frame before its position is read.
        RunFrames();
        Input::PressPointer(ScreenRect(path).Center());
        Input::ReleasePointer(ScreenRect(path).Center());
        RunFrames(2);
    }

    DesktopHost host{JObject()};
    std::shared_ptr<Game> game;
};

TEST_F(DesktopHostTest, AVideoEndsByItselfEvenWhileTheGameStandsStill) {
    Clock::SetScale(0);
    Call(kShowVideo, {"", 1, 2});
    RunFor(4.5f);
    // Callback 1 reports the start. After 4.5 seconds the video is still running, so callback 2
    // has no answer yet; it comes within the next second, although scaled time stands still.
    EXPECT_THAT(game->answers, ElementsAre("1{}"));
    EXPECT_EQ(Call(kIsVideoReady, {""}), HostValue(false));
    RunFor(1);
    EXPECT_THAT(game->answers, ElementsAre("1{}", R"(2{"Status":true})"));
    EXPECT_EQ(Call(kIsVideoReady, {""}), HostValue(true));
}

TEST_F(DesktopHostTest, AVideoClosedEarlyOrAskedForTwiceFails) {
    Call(kShowVideo, {"", -1, 1});
    Call(kShowVideo, {"", 2, 3});
    Tap("Host/Video/Close");
    RunFor(6);
    // The second request fails at once, ahead of the first, and its start callback 2 is never
    // called. The 6 seconds outlast a full video, so a late second answer to the closed one would
    // show up here.
    EXPECT_THAT(game->answers, ElementsAre(R"(3{"Status":false})", R"(1{"Status":false})"));
}

TEST_F(DesktopHostTest, APaymentShowsProductAndPriceAndAnswersTheChoice) {
    const std::string order = R"({"name":"diamonds_60","desc":"60 diamonds","usPrice":0.99,"cnPrice":6})";
    Call(kOrder, {order, 1});
    EXPECT_EQ(Scenes::Find("Host/Pay/Frame/Product")->GetComponent<Text>()->GetText(), "60 diamonds");
    EXPECT_EQ(Scenes::Find("Host/Pay/Frame/Price")->GetComponent<Text>()->GetText(), "$ 0.99");
    Tap("Host/Pay/Cancel");
    Call(kOrder, {order, 2});
    Tap("Host/Pay/Confirm");
    Call(kOrder, {order, 3});
    // The back key counts as a refusal, like the Cancel button.
    Input::PressBack();
    RunFrames(2);
    EXPECT_THAT(game->answers, ElementsAre(R"(1{"Status":false})", R"(2{"Status":true})", R"(3{"Status":false})"));
}

TEST_F(DesktopHostTest, QuittingAsksFirst) {
    Call(kQuit);
    Tap("Host/Quit/Cancel");
    EXPECT_FALSE(engine->IsQuitRequested());
    Call(kQuit);
    Tap("Host/Quit/Confirm");
    EXPECT_TRUE(engine->IsQuitRequested());
}

TEST_F(DesktopHostTest, AfterARestartSheetsWorkAndOldCallsStayUnanswered) {
    Call(kShowBanner, {"", -1, 1});
    Call(kShowVideo, {"", -1, 2});
    // This removes the banner and the video while the video still owes an answer to callback 2.
    Scenes::DestroyEverything();
    RunFrames();
    Connect();
    Call(kShowBanner, {"", -1, -1});
    // The host must no longer count the old video as running, or this request would be refused
    // like a second one. Only callback 3 may be answered.
    Call(kShowVideo, {"", -1, 3});
    RunFor(6);
    EXPECT_THAT(game->answers, ElementsAre(R"(3{"Status":true})"));
}

TEST_F(DesktopHostTest, APanelLiesInItsRectangleAndLetsTouchesThrough) {
    Call(kShowNative, {"", "0|0,25|0,5|0,5"});
    RunFrames();
    const Rect panel = ScreenRect("Host/Native");
    // The four parts are fractions of the screen, written with a decimal comma. On 540 x 960, 0,25
    // of the height is 240, and 0,5 by 0,5 is 270 x 480, so the panel ends at 720.
    EXPECT_EQ(panel, (Rect{{0, 240}, {270, 720}}));
    // The panel is only drawn; a touch at its centre finds nothing and stays with the game.
    EXPECT_EQ(HitTest(panel.Center()), nullptr);
    Call(kHideNative);
    RunFrames();
    EXPECT_EQ(Scenes::Find("Host/Native"), nullptr);

    EXPECT_THROW(Call(kShowNative, {"", "0|0|wide"}), HostError);
    EXPECT_THROW(Call(kShowNative, {"", 7}), HostError);
}

TEST_F(DesktopHostTest, WebViewsAndSharingGoToTheBrowser) {
    std::vector<std::string> opened;
    Browser::SetLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Call(kOpenWebView, {"https://a.test/terms"});
    Call(kOpenWebView, {""});
    Call(kShare, {"Play this", "AssetImage", "https://a.test/store"});
    // The launcher refers to the local list, so it is taken out again before the list goes out of
    // scope.
    Browser::SetLauncher({});
    EXPECT_THAT(opened, ElementsAre("https://a.test/terms", "https://a.test/store"));
}

}  // namespace
}  // namespace twofold
