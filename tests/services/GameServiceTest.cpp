/*
 * Follows the game's logs and session from the files under zgame to the server and back, where the
 * answers switch features on and set the heartbeat. A log file leaves zgame/event once its logs
 * are accepted or refused, so AwaitAllSent() takes an empty folder for the end. Another Launch()
 * plays a restarted process, which has only the files to go on. Uploads and retries run by
 * themselves while a test waits, so the server's behaviour has to be set before the wait that
 * depends on it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/net/Web.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "foundation/resources/HttpManager.h"
#include "foundation/util/TimeUtil.h"
#include "services/account/KWPassLogin.h"
#include "support/engine/FullDisk.h"
#include "support/services/ServicesTest.h"

namespace twofold {
namespace {

using testing::ElementsAre;

constexpr const char* kUpload = MakerServer::kUploadPath;

class GameServiceTest : public ServicesTest {
protected:
    // Joins the batches in the order they arrived, so that tests can check order and loss across
    // batch borders.
    std::vector<JToken> Received() const {
        std::vector<JToken> logs;
        for (const JArray& batch : server.Batches()) logs.insert(logs.end(), batch.begin(), batch.end());
        return logs;
    }
    std::vector<std::string> ReceivedTypes() const {
        std::vector<std::string> types;
        for (const JToken& log : Received()) types.push_back(log["type"].OptString());
        return types;
    }
    bool AwaitAllSent() {
        return Await([&] { return Files::List(dataDir / "zgame/event").empty(); }, 60);
    }
    bool AwaitUploads(size_t count) {
        // At least and not exactly, since a retry may come in before the check.
        return Await([&] { return server.Http().Requests(kUpload).size() >= count; });
    }
    // Reads the file and not the running client, so the tests see what the next start would find.
    JObject StoredSession() const { return JObject::OptParse(Files::Read(dataDir / "zgame/session")); }
};

TEST_F(GameServiceTest, LogsArriveInBatchesOfFiftyAcrossFailedUploadsAndAKilledProcess) {
    // A start without network leaves its open and login logs, which are made up to 120.
    addresses = {};
    Launch();
    const std::string file = "zgame/event/" + Files::List(dataDir / "zgame/event").at(0);
    // Each added log takes the current count as its n, so with two logs already there n runs from
    // 2 to 119. That makes them all distinct, and a swapped or repeated log shows up in the
    // comparison below.
    JArray logs = JArray::OptParse(Files::Read(dataDir / file));
    while (logs.Count() < 120) logs.Add(JObject{{"type", "test"}, {"n", logs.Count()}});
    dataDir.Write(file, logs.ToString());

    addresses = server.Addresses();
    server.Http().Serve(kUpload, "", 503);
    Launch();
    ASSERT_TRUE(Await([&] { return WasLogged("[ZGameCenter] Report failed: "); }));
    // A page put in the way by a hotel network is no answer from the service, so the batch must be
    // kept as after the 503.
    server.Http().Serve(kUpload, "<html>Welcome to our hotel</html>");
    ASSERT_TRUE(Await([&] { return WasLogged("Response format error!"); }));
    server.Mend();
    // The batch being at the server is not enough: the client must also have taken in the answer
    // and struck the batch from its file. A restart before that would send it a second time.
    ASSERT_TRUE(Await([&] { return server.Batches().size() == 1 && !Web::IsBusy(); }));
    RunFrames(2);

    server.Http().Stall(kUpload);
    // The fourth upload follows the 503, the web page and the accepted batch, and it hangs when
    // the next Launch() cuts it off.
    ASSERT_TRUE(AwaitUploads(4));
    server.Mend();
    Launch();
    ASSERT_TRUE(AwaitAllSent());

    const std::vector<JArray> batches = server.Batches();
    ASSERT_EQ(batches.size(), 4u);
    // The 120 logs make 50 + 50 + 20, and the batch that was cut off counts once.
    EXPECT_THAT((std::vector{batches[0].Count(), batches[1].Count(), batches[2].Count()}), ElementsAre(50, 50, 20));
    const std::vector<JToken> received = Received();
    for (int i = 0; i < logs.Count(); ++i)
        EXPECT_EQ(received.at(static_cast<size_t>(i)).ToString(), logs[i].ToString());
    // The last batch is the login of each of the two later starts.
    EXPECT_EQ(batches[3].Count(), 2);
}

TEST_F(GameServiceTest, AWriteThatIsCutShortLeavesTheOldFileWhole) {
    addresses = {};
    Launch();
    const std::string before = StoredSession().ToString();
    {
        // There is room for only half of the old content, so the write breaks off midway. The
        // block ends the shortage before the file is read again.
        const FullDisk disk(before.size() / 2);
        ZGameCenter::Ins()->SetAccount("second", "Two");
    }
    EXPECT_EQ(StoredSession().ToString(), before);
    EXPECT_TRUE(WasLogged("[ZGameCenter] "));
}

TEST_F(GameServiceTest, LogsAddedDuringAnUploadSurviveAKill) {
    server.Http().Stall(kUpload);
    Launch();
    // The upload has to be under way first, or the accounts set below would not fall into it.
    ASSERT_TRUE(AwaitUploads(1));
    ZGameCenter::Ins()->SetAccount("second", "Two");
    ZGameCenter::Ins()->SetAccount("second", "Two");
    // Logs added meanwhile are on disk before the upload has an answer, which is what lets them
    // outlive the kill.
    EXPECT_TRUE(Files::Exists(dataDir / "zgame/event/pending"));
    server.Mend();
    Launch();
    ASSERT_TRUE(AwaitAllSent());
    // The open and login of the stalled upload appear once and still come first.
    EXPECT_THAT(ReceivedTypes(), ElementsAre("open", "login", "close", "open", "login", "login"));
}

TEST_F(GameServiceTest, AnUnansweredUploadIsTriedAgainAfterItsTimeOutOrAClientRestart) {
    server.Http().Stall(kUpload);
    Launch();
    ASSERT_TRUE(AwaitUploads(1));
    RunFor(HttpManager::DEFAUT_TIMEOUT + 2);
    EXPECT_TRUE(WasLogged("Report failed: TimeOut"));
    ASSERT_TRUE(AwaitUploads(2));

    server.Mend();
    Scenes::DestroyEverything();
    RunFrames();
    // The second upload is still unanswered here. The old client and its requests have to be gone
    // before Start(), so that the new client sends the batch itself.
    Web::CancelAll();
    Start();
    ASSERT_TRUE(AwaitAllSent());
    // This restart within the running process adds no login, unlike a restart by Launch().
    EXPECT_THAT(ReceivedTypes(), ElementsAre("open", "login"));
}

TEST_F(GameServiceTest, ABatchThatTheServiceRefusesIsDropped) {
    server.Http().Serve(kUpload, R"({"E":"Too old"})");
    Launch();
    // A refusal is a final answer: the batch goes without being tried again, and the folder
    // empties.
    EXPECT_TRUE(AwaitAllSent());
    EXPECT_TRUE(WasLogged("[ZGameCenter] Report error: Too old"));
}

TEST_F(GameServiceTest, TheAnswerToAReportSwitchesAFeatureOnAndStartsTheHeartbeat) {
    server.SetReportAnswer({{"hbTime", 2}, {"config", JObject{{"SupportCDKey", true}}}});
    Launch();
    // The feature stays off until the first report has been answered.
    EXPECT_FALSE(Config().SupportCDKey);
    ASSERT_TRUE(Await([] { return Config().SupportCDKey; }));

    const auto request = server.Http().Requests(kUpload).at(0);
    EXPECT_EQ(request.Headers.at("Content-Encoding"), "deflate");
    const JObject report = server.Payloads(kUpload).at(0);
    EXPECT_THAT(report.Keys(), ElementsAre("logs", "time", "appId", "pkgType", "pkgVersion", "udid", "info"));
    EXPECT_EQ(report["pkgVersion"].AsString(), "3.-1");

    // Both are remembered, and a reply of the wrong types changes neither.
    server.SetReportAnswer({{"hbTime", "soon"}, {"config", 7}});
    Launch();
    // On straight after the start, before any new answer, so it comes from what was saved.
    EXPECT_TRUE(Config().SupportCDKey);
    // Beats keep coming although "soon" is no interval, so the earlier one is still in use.
    ASSERT_TRUE(Await([&] { return server.Payloads("/api/report/alive").size() == 2; }));
    EXPECT_TRUE(Config().SupportCDKey);
    EXPECT_EQ(server.Payloads("/api/report/alive")[0]["sessionId"].AsString(), StoredSession()["se"].AsString());
}

// What a start writes and sends waits until the client is up, so that a start that fails leaves no trace; then it is
// all there at once.
TEST_F(GameServiceTest, AStartUnderWayWritesAndSendsNothingUntilTheClientIsUp) {
    host.config = JObject{{"UseVorn", true}, {"VornAppID", "acc"}};
    KWPassLogin::SetUsername("player_1");
    KWPassLogin::SetPassword("secret");
    server.Http().Stall("/ucenter/user/login_with_username");
    BeginLaunch();
    Pass(1);
    // Half the time-out leaves the start hanging in its login while the next three checks run.
    RunFor(HttpManager::DEFAUT_TIMEOUT / 2);
    EXPECT_FALSE(Client::IsInited());
    EXPECT_FALSE(std::filesystem::exists(dataDir / "zgame"));
    EXPECT_TRUE(server.Http().Requests(kUpload).empty());

    ASSERT_TRUE(RunUntil(Client::IsInited, HttpManager::DEFAUT_TIMEOUT));
    EXPECT_EQ(StoredSession()["se"].AsString().size(), 32u);
    const std::vector<std::string> files = Files::List(dataDir / "zgame/event");
    ASSERT_EQ(files.size(), 1u);
    const JArray logs = JArray::OptParse(Files::Read(dataDir / ("zgame/event/" + files[0])));
    // Both logs of the start are in the one file, so nothing was written for the first alone.
    EXPECT_EQ(logs.Count(), 2);
    ASSERT_TRUE(AwaitAllSent());
    EXPECT_THAT(ReceivedTypes(), ElementsAre("open", "login"));
}

TEST_F(GameServiceTest, ASessionOutlastsThirtySecondsAway) {
    Launch();
    RunFrames(2);
    const JObject first = StoredSession();
    const auto stayAway = [&](double seconds) {
        engine->SetPaused(true);
        MoveClock(seconds);
        engine->SetPaused(false);
    };
    stayAway(20);
    EXPECT_EQ(StoredSession()["se"], first["se"]);
    // The two absences add up. After 20 seconds the session goes on, but after 40, with no frame
    // run between them, it ends, because the time counts from the last moment recorded and not
    // from the latest pause.
    stayAway(20);
    EXPECT_THAT(StoredSession()["se"].AsString(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(StoredSession()["se"], first["se"]);

    ASSERT_TRUE(AwaitAllSent());
    ASSERT_THAT(ReceivedTypes(), ElementsAre("open", "login", "close", "open"));
    // The close carries the time recorded before the first absence, so the time away is not part
    // of the session.
    EXPECT_EQ(Received()[2]["time"].AsLong(), first["last"].AsLong());
}

TEST_F(GameServiceTest, WhatOlderVersionsKeptInThePreferencesIsMovedToFiles) {
    const int64_t now = TimeUtil::Timestamp();
    Preferences::SetInt("Z_HB_INTERVAL", 90);
    Preferences::SetString("Z_CONFIG", R"({"SupportSNS":true})");
    // Last alive 5 seconds ago is within the thirty, so the old session goes on and the logs below
    // hold a login but no open.
    Preferences::SetString("Z_ALIVE", std::to_string(now - 5));
    Preferences::SetString("Z_SESSION_NOW", "old," + std::to_string(now - 100));
    Preferences::SetString("Z_SESSION_LOG", R"([{"type":"kept"}])");
    Launch();
    ASSERT_TRUE(AwaitAllSent());
    EXPECT_THAT(ReceivedTypes(), ElementsAre("kept", "login"));
    EXPECT_EQ(StoredSession()["se"].AsString(), "old");
    EXPECT_TRUE(Config().SupportSNS);
    EXPECT_EQ(Files::Read(dataDir / "zgame/param"), R"({"hbInterval":90})");
    // Left in place, the old logs would be taken over and sent again at the next start.
    EXPECT_FALSE(Preferences::Has("Z_SESSION_LOG"));
}

TEST_F(GameServiceTest, DamagedFilesDoNotStopTheStartAndOldOnesExpire) {
    for (const char* file : {"session", "config", "param", "event/pending", "event/1000", "event/notes"}) {
        dataDir.Write(std::string("zgame/") + file, R"({"se":[)");
    }
    dataDir.Write("zgame/event/2000", "[7]");
    addresses = {};
    Launch();
    // With no network to take them the logs pile up, and by the end the file 1000 must have gone.
    for (int user = 0; user < 20; ++user) ZGameCenter::Ins()->SetAccount(std::to_string(user), "");
    EXPECT_FALSE(Files::Exists(dataDir / "zgame/event/1000"));
}

TEST_F(GameServiceTest, NothingIsSentWithoutAnAddressOrAnAppId) {
    addresses = {};
    Launch();
    std::optional<ZGameReply> reply;
    ZGameCenter::Ins()->RequestAPI("Client.UseRedeemCode", {}, [&](const ZGameReply& r) { reply = r; });
    // Passes only if no request starts during the whole wait of 8.
    EXPECT_FALSE(RunUntil(Web::IsBusy, 8));
    // The caller is still answered, with a network error, and is not left waiting.
    EXPECT_TRUE(reply && reply->NetErr);
    EXPECT_EQ(Config().FeedbackURL, "");

    addresses = server.Addresses();
    // The address is back and now the app id is missing, so each of the two is tested alone.
    clientConfig = JObject();
    Launch();
    Pass(2);
    EXPECT_TRUE(WasLogged("[ZGameCenter] Report failed: AppID is null"));
    EXPECT_TRUE(server.Http().Requests().empty());
}

TEST_F(GameServiceTest, TheFeedbackAddressIsPercentEncoded) {
    Launch();
    EXPECT_EQ(ZGameCenter::Ins()->FeedBackURL(),
              server.Http().Url("/feedback?appId=app&udid=device%261&uid=device%261"));
}

}  // namespace
}  // namespace twofold
