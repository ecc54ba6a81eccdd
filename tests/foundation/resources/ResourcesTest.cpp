/*
 * Loads assets from the built-in set, from downloaded bundles and from a loopback web server.
 * Downloads take precedence and are cached, so several tests look at when a result is the same
 * object and when it is fetched anew. Asynchronous answers and timeouts arrive as frames run,
 * which is why the tests advance the engine between a request and its checks.
 */
#include "engine/core/Clock.h"
#include "foundation/resources/HttpManager.h"
#include "foundation/resources/LResources.h"
#include "support/engine/EngineTest.h"
#include "support/engine/LoopbackServer.h"
#include "support/foundation/Patches.h"

namespace twofold {
namespace {

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, ADownloadWinsAndIsCachedUntilTheNextSceneLoad) {
    AddAsset("text/Help/Note.txt", "built in");
    AddAsset("scenes/Empty.xml", "<node/>");
    EXPECT_EQ(UResources::Load<TextAsset>("Help/Note")->text, "built in");

    // A download lives in a flat folder, so the slash of the asset's path is written as _!_ in its
    // file name.
    PlaceDownload("Help_!_Note", BundleOf("text/Help/Note.txt", "patched"));
    const auto patched = UResources::Load<TextAsset>("Help/Note");
    EXPECT_EQ(patched->text, "patched");
    // This compares pointers, not texts: the second load must return the very same object.
    EXPECT_EQ(UResources::Load<TextAsset>("Help/Note"), patched);
    // A cached entry answers for its own type alone. Asking for the same name as a Template finds
    // nothing.
    EXPECT_EQ(UResources::Load<Template>("Help/Note"), nullptr);
    EXPECT_FALSE(UResources::ReqFile("Help/Note"));

    Scenes::Load("Empty");
    RunFrames(3);
    // After the scene load the same name yields a new object, read from the bundle again.
    EXPECT_NE(UResources::Load<TextAsset>("Help/Note"), patched);
}

TEST_F(ResourcesTest, ADamagedDownloadIsLoggedAndYieldsNothing) {
    const std::string sound = BundleOf("text/Note.txt", "patched");
    // Tries each proper prefix of a valid bundle, from no bytes to one short of the whole. Between
    // them the cuts must bring out both log messages below.
    for (size_t size = 0; size < sound.size(); ++size) {
        PlaceDownload("Note", sound.substr(0, size));
        EXPECT_EQ(UResources::Load<TextAsset>("Note"), nullptr) << size;
    }
    EXPECT_TRUE(WasLogged("not an asset bundle"));
    EXPECT_TRUE(WasLogged("cut short"));
}

TEST_F(ResourcesTest, WaitingCallersAreAnsweredInOrderEvenAcrossAReindex) {
    PlaceDownload("Note", BundleOf("text/Note.txt", "x"));
    std::string answers;
    const auto ask = [&](char mark) {
        // The mark is captured by value because a callback may run after ask has returned.
        UResources::LoadAsync<TextAsset>("Note", [&answers, mark](auto note) { answers += mark + note->text; });
    };
    ask('1');
    // A request without a callback is allowed and must not disturb those waiting around it.
    UResources::LoadAsync<TextAsset>("Note", nullptr);
    // Reading the folder again while requests are pending must neither drop the first caller nor
    // let the second overtake it.
    ResManager::Ins()->ReadDownloadDir();
    ask('2');
    EXPECT_EQ(answers, "");
    RunFrames();
    // The asset is loaded by now, so this caller is answered within the call, with no frame in
    // between.
    ask('3');
    EXPECT_EQ(answers, "1x2x3x");
}

TEST_F(ResourcesTest, OnlyTheBlockingLoadFallsBackToEnglish) {
    Localization::Init(LanguageEnum::zh);
    AddAsset("text/Note.txt", "plain");
    AddAsset("text/en/Note.txt", "English");
    // There is no Chinese file yet. The blocking load tries English before the plain path, whereas
    // the asynchronous one goes straight to the plain file.
    EXPECT_EQ(LResources::Load<TextAsset>("Note")->text, "English");
    std::string later;
    LResources::LoadAsync<TextAsset>("Note", [&](auto note) { later = note->text; });
    RunFrames(2);
    EXPECT_EQ(later, "plain");

    AddAsset("text/zh/Note.txt", "中文");
    EXPECT_EQ(LResources::Load<TextAsset>("Note")->text, "中文");
}

TEST_F(ResourcesTest, ADownloadedSceneCanBeLoadedOnceRequested) {
    // The bundle keeps the scene in a subfolder, but it is requested and loaded by its bare name.
    PlaceDownload("Arena", BundleOf("scenes/Extra/Arena.xml", "<node><node name='Gate'/></node>"));
    EXPECT_FALSE(UResources::ReqScene("Other"));
    UResources::ReqSceneAsync("Arena", [](bool available) {
        if (available) Scenes::Load("Arena");
    });
    RunFrames();
    EXPECT_NE(Scenes::Find("Arena/Gate"), nullptr);
}

TEST_F(ResourcesTest, AWebAssetIsFetchedOnceAndThenComesFromItsCacheFile) {
    LoopbackServer server;
    server.Serve("/ad.png", "picture");
    const std::string dir = dataDir / "ADImages/";
    const std::string url = server.Url("/ad.png");
    const auto download = UResources::LoadAsset(dir, url);
    EXPECT_TRUE(UResources::SaveAsset(dir, url, *download));
    // The second load is answered from the saved file, so the server has still seen one request.
    EXPECT_EQ(UResources::LoadAsset(dir, url)->Body(), "picture");
    EXPECT_EQ(server.Requests().size(), 1u);

    EXPECT_TRUE(UResources::RemoveAsset(dir, url));
    // A failed answer must not be saved, or later loads would keep taking it from the file.
    EXPECT_FALSE(UResources::SaveAsset(dir, url, *UResources::LoadAsset(dir, server.Url("/missing"))));
    UResources::SaveAsset(dir, "http://a/😀.png", *download);
    // The first file was removed and the failed answer never stored, so one file is left. Its name
    // is a number and not the URL, whose slashes couldn't stand in a file name.
    EXPECT_EQ(Files::List(dir), std::vector<std::string>{"1893881230"});
}

TEST_F(ResourcesTest, ARequestTimesOutInUnscaledTimeAndIsAnsweredOnce) {
    LoopbackServer server;
    server.Stall("/slow");
    std::vector<std::string> errors;
    const auto record = [&](const std::string& error, const WebRequest&) { errors.push_back(error); };
    HttpManager::SimpleGet(server.Url("/slow"), record);
    HttpManager::Get(server.Url("/slow"), record);
    // With the scale at zero scaled time stands still, and a timeout counted in it would never
    // come.
    Clock::SetScale(0);
    RunFor(HttpManager::DEFAUT_TIMEOUT - 1);
    EXPECT_TRUE(errors.empty());
    // This brings the total to twice the timeout less one. By then exactly one TimeOut must have
    // been recorded for the two stalled requests.
    RunFor(HttpManager::DEFAUT_TIMEOUT);
    EXPECT_EQ(errors, std::vector<std::string>{"TimeOut"});
}

TEST_F(ResourcesTest, ARequestThatTimesOutEndsItsTransfer) {
    LoopbackServer server;
    server.Stall("/slow");
    bool endedFirst = false;
    HttpManager::SimplePost(server.Url("/slow"), WebForm(),
                            [&](const std::string&, const WebRequest& request) { endedFirst = request.IsDone(); });
    RunFor(HttpManager::DEFAUT_TIMEOUT);
    EXPECT_TRUE(endedFirst);
    EXPECT_FALSE(Web::IsBusy());
}

}  // namespace
}  // namespace twofold
