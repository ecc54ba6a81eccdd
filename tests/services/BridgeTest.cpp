/*
 * Follows the traffic between the game and its host in both directions: calls with numbered
 * callbacks, events, and the values that are handed over. The fake host records each call by
 * function, and Last() reads an argument back by its index. Answers come only when a test gives
 * them, and host.game is the object they come in through. Answers wait for a frame, and so do
 * events from other threads, so the tests check before and after RunFrames().
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Clock.h"
#include "engine/device/Device.h"
#include "engine/ui/Input.h"
#include "services/ads/AdsModule.h"
#include "services/analytics/StatEvent.h"
#include "services/bridge/NotificationModule.h"
#include "support/engine/ErrorOf.h"
#include "support/services/ServicesTest.h"

namespace twofold {
namespace {

using testing::ElementsAre;

class BridgeTest : public ServicesTest {
protected:
    // Without addresses the client has no service to talk to, which leaves the host as the only
    // partner.
    BridgeTest() { addresses = {}; }
};

TEST_F(BridgeTest, AnAnswerRunsItsCallbackOnceAndAFrameLater) {
    Launch();
    std::vector<std::string> answers;
    const HostAnswer record = [&](const JObject& answer) { answers.push_back(answer.ToString()); };
    Native().ShowVideoAds("", {}, record);
    Native().Order({}, record);
    // An empty callback crosses as -1, while real ones get consecutive numbers: the order's is one
    // above the video's.
    EXPECT_EQ(host.Last<int>(FakeHost::kShowVideo, 1), -1);
    EXPECT_EQ(host.Last<int>(FakeHost::kOrder, 1), host.Last<int>(FakeHost::kShowVideo, 2) + 1);

    host.Answer(FakeHost::kOrder, R"({"a":1})");
    // The first answer used the number up, so this second one must find no callback.
    host.Answer(FakeHost::kOrder, R"({"a":2})");
    host.game->onCallback(-1, "{}");
    // The join makes sure that the answer has arrived before the next check, so the empty list
    // shows that it is waiting and not late. Its text is no JSON object and reaches the callback
    // as {}.
    std::thread([&] { host.Answer(FakeHost::kShowVideo, "no object"); }).join();
    EXPECT_TRUE(answers.empty());
    RunFrames();
    EXPECT_THAT(answers, ElementsAre(R"({"a":1})", "{}"));
}

TEST_F(BridgeTest, EventsRunOnTheMainThreadAndAtOnceIfTheyArriveThere) {
    Launch();
    host.game->onEvent("Config.Update", R"({"SupportCDKey":true})");
    EXPECT_TRUE(Config().SupportCDKey);

    std::thread([&] { host.game->onEvent("Config.Update", R"({"SupportScan":true})"); }).join();
    EXPECT_FALSE(Config().SupportScan);
    RunFrames();
    EXPECT_TRUE(Config().SupportScan);
}

TEST_F(BridgeTest, TheHostOfAnEarlierRootIsIgnored) {
    Launch();
    const auto earlier = host.game;
    Launch();
    bool answered = false;
    Native().Order({}, [&](const JObject&) { answered = true; });
    // The number belongs to the new root's order but comes in through the old root's object, so
    // the callback must not run.
    earlier->onCallback(host.Last<int>(FakeHost::kOrder, 1), "{}");
    RunFrames(2);
    EXPECT_FALSE(answered);
}

TEST_F(BridgeTest, AFunctionThatEitherSideLacksIsAnError) {
    // The host leaves this function out when the client starts, so it has to be set before
    // Launch(). The name "fly" below is unknown to the game itself and gives a different message.
    host.unnamed = {FakeHost::kQuit};
    Launch();
    EXPECT_EQ(ErrorOf<HostError>([] { Native().Quit(); }), "NativeFunc quit not found");
    EXPECT_EQ(ErrorOf<HostError>([] { PlatformServices::Ins()->Bridge.Call("fly"); }),
              "NativeFunc fly not found in dict");
}

TEST_F(BridgeTest, AWithheldDeviceIdIsReplacedAndKeptForGood) {
    // Zeros with a space among them must still be taken for a withheld id.
    host.results[FakeHost::kGetDeviceID] = "00000000-0000-0000- 0000-000000000000";
    Launch();
    host.results[FakeHost::kGetDeviceID] = "another";
    Launch();
    EXPECT_EQ(Native().GetDeviceID(), Device::Id(NativeModule::kDeviceIdSalt));
    // One call over two launches: the replacement was stored, so the host's later answer was never
    // asked for.
    EXPECT_EQ(host.calls[FakeHost::kGetDeviceID].size(), 1u);
}

TEST_F(BridgeTest, EventParametersReachTheHostByKind) {
    Launch();
    Native().ReportEvent("e", {{"s", "x"}, {"i", 2}, {"b", true}, {"f", 0.1f}, {"a", JArray{1, 2}}});
    // ReportEvent keeps strings, numbers and booleans as they are and sends an array as its JSON
    // text.
    EXPECT_EQ(host.Last<HostMap>(FakeHost::kReportEvent, 1),
              (HostMap{{"s", "x"}, {"i", 2}, {"b", true}, {"f", 0.1}, {"a", HostJsonArray{"[1,2]"}}}));

    StatEvent::三个双倍.Trigger("战斗加速-点击", 1, "flag", true, "unpaired");
    EXPECT_EQ(host.Last<std::string>(FakeHost::kReportEvent, 0), "三个双倍");
    // Trigger, unlike ReportEvent, sends a boolean as the text "True", and the last name without a
    // value is left out.
    EXPECT_EQ(host.Last<HostMap>(FakeHost::kReportEvent, 1), (HostMap{{"战斗加速-点击", 1}, {"flag", "True"}}));
    EXPECT_TRUE(WasLogged("Param should be pair!"));
}

TEST_F(BridgeTest, DailyNotificationsAreHandedOverOnPauseAndClearedOnResume) {
    Launch();
    NotificationModule& notifications = *Client::Ins()->Notification;
    const NotificationInfo evening{"Title", "Come back", {.Hour = 20}};
    notifications.AddRepeat(evening);
    // Adding the same notification again must not double it, so the pause below hands over only
    // one.
    notifications.AddRepeat(evening);
    engine->SetPaused(true);
    engine->SetPaused(false);
    ASSERT_EQ(host.calls[FakeHost::kNotify].size(), 1u);
    // The host gets milliseconds. Divided by 1000 they must give today's midnight plus 72000
    // seconds, which is 20:00.
    EXPECT_EQ(DateTime::LocalAt(host.Last<int64_t>(FakeHost::kNotify, 2) / 1000),
              DateTime::Now().Date().AddSeconds(20 * 3600));
    EXPECT_TRUE(host.Last<bool>(FakeHost::kNotify, 3));
    EXPECT_EQ(host.calls[FakeHost::kCleanNotifications].size(), 2u);

    // A notification with a delay goes to the host at once, without waiting for a pause, and does
    // not repeat.
    notifications.Send({"Title", "Soon", {.AddSecond = 3600}});
    EXPECT_EQ(host.Last<int64_t>(FakeHost::kNotify, 2), (static_cast<int64_t>(Clock::Now()) + 3600) * 1000);
    EXPECT_FALSE(host.Last<bool>(FakeHost::kNotify, 3));
}

TEST_F(BridgeTest, TheBackKeyAsksTheHostToQuit) {
    Launch();
    Input::PressBack();
    RunFrames(3);
    EXPECT_EQ(host.calls[FakeHost::kQuit].size(), 1u);
}

TEST_F(BridgeTest, AVideoPaysOnlyWhenTheHostSaysItWasWatched) {
    Launch();
    std::vector<bool> results;
    // An answer without a Status counts as not watched, whereas an order answered that way counts
    // as paid.
    for (const char* answer : {R"({"Status":true})", R"({"Status":false})", "{}"}) {
        Player().ShowVideo([&](bool watched) { results.push_back(watched); });
        host.Answer(FakeHost::kShowVideo, answer);
        RunFrames(3);
    }
    EXPECT_THAT(results, ElementsAre(true, false, false));
}

}  // namespace
}  // namespace twofold
