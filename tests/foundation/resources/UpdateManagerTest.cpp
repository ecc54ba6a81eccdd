/*
 * Plays whole game starts against a loopback server that offers patches, and compares the sequence
 * of events a listener hears. Publish makes a file available and describes it, Offer puts such
 * entries into the reply to a check, and Launch restarts the engine and runs the check to its end.
 * The download folder outlives a restart, so a second Launch in a test shows what the first one
 * left on disk.
 */
#include "foundation/resources/UpdateManager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/net/Browser.h"
#include "engine/net/Web.h"
#include "foundation/data/MD5Util.h"
#include "foundation/resources/UResources.h"
#include "support/engine/EngineTest.h"
#include "support/engine/LoopbackServer.h"
#include "support/foundation/Patches.h"

namespace twofold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// Notes what it hears and, like the launcher, takes every patch on offer.
struct Recorder : Object, IUpdateListener {
    void OnPassUpdate() override { heard.push_back("pass"); }
    void OnFindMainUpdate(const std::string& info) override { heard.push_back("main " + info); }
    void OnFindPatchUpdate(const std::string&, float size) override {
        heard.push_back(fmt::format("found {}", size));
        // The download is started from inside the callback, so the manager has to cope with being
        // called back while it is still reporting.
        UpdateManager::Ins()->GotoPatchUpdate();
    }
    void OnPatchDownloadProgress(const std::string& name, float progress, int current, int total) override {
        progressed.push_back(fmt::format("{} {} {}/{}", name, progress, current, total));
    }
    void OnPatchDownloadFail(const std::string& error) override { heard.push_back("failed " + error); }
    void OnPatchDownloadFinish() override { heard.push_back("finished"); }
    void OnVerifyStart() override { heard.push_back("verify"); }
    void OnVerifyFail() override { heard.push_back("unsound"); }
    void OnVerifySuccess() override { heard.push_back("sound"); }
    void OnError(const std::string& error) override { heard.push_back("error " + error); }

    std::vector<std::string> heard;
    // Progress is kept apart from heard, so a test can compare the other events in full however
    // often progress is reported.
    std::vector<std::string> progressed;
};

class UpdateManagerTest : public EngineTest {
protected:
    static constexpr int kVersion = 12;

    // Serves a file and gives its entry for the server's list.
    JObject Publish(const std::string& name, int version, const std::string& bytes) {
        // The path must match the URL pattern in Offer, where {0} is the name and {1} the version:
        // A at version 2 is fetched from /files/A-2.
        server.Serve(fmt::format("/files/{}-{}", name, version), bytes);
        // The digest is taken from these bytes now. A test that serves other bytes under the same
        // path afterwards gets a mismatch.
        return {{"Version", version}, {"Size", 1.5f}, {"MD5", MD5Util::GetMD5(bytes)}};
    }

    // Offers the patches to every client that is below this patch level.
    void Offer(int level, const JObject& patches) {
        // Both replies carry the same patch list and differ in their type.
        const auto answer = [&](UpdateType type) {
            return JObject{{"P", JObject{{"Type", static_cast<int>(type)},
                                         {"PatchVersion", level},
                                         {"URL", server.Url("/files/{0}-{1}")},
                                         {"Patches", patches}}}}
                .ToString();
        };
        // The handler outlives this call, so it owns the level and both finished replies instead
        // of referring to locals.
        server.On("/check", [level, behind = answer(UpdateType::Patch),
                             current = answer(UpdateType::NoUpdate)](const auto& request) {
            // The client reports its installed level in the field P. With level 1 on offer, a
            // client at 0 is told to patch and one at 1 is told there is no update.
            const int installed = JObject::OptParse(request.Fields.at("P"))["patchVersion"].OptInt();
            return LoopbackServer::Reply{installed < level ? behind : current};
        });
    }

    void BeginCheck(int version = kVersion, bool enable = true) {
        // A fresh recorder for each check, so events from an earlier launch don't mix in. It must
        // exist before its address is passed on below.
        listener.emplace();
        UpdateManager::Ins()->Init(version, enable);
        UpdateManager::Ins()->CheckUpdate(server.Url("/check"), JObject{{"udid", "u1"}}, &*listener);
    }

    // An answer is handled while a frame runs and may start the next transfer, as when a check
    // leads to a download. So the state of the network is looked at after the frame, and the loop
    // goes on until a frame leaves nothing under way.
    void RunUntilQuiet() {
        constexpr int kPatienceMilliseconds = 100;
        do {
            Web::WaitWhileBusy(kPatienceMilliseconds);
            RunFrames();
        } while (Web::IsBusy());
    }

    // One start of the game with its update check.
    const std::vector<std::string>& Launch(int version = kVersion, bool enable = true) {
        RestartEngine();
        BeginCheck(version, enable);
        RunUntilQuiet();
        // The reference points into the current recorder, which the next BeginCheck replaces.
        // Don't keep it across launches.
        return listener->heard;
    }

    std::vector<std::string> Downloads() const { return Files::List(dataDir / "Update"); }

    LoopbackServer server;
    std::optional<Recorder> listener;
};

TEST_F(UpdateManagerTest, ADownloadedBundleReplacesABuiltInTemplate) {
    AddAsset("templates/UI/Sign.xml", "<node><node name='Old'/></node>");
    EXPECT_NE(UResources::Load<Template>("UI/Sign")->Instantiate()->Find("Old"), nullptr);
    // The file's name maps to the path UI/Sign, so after the launch the same Load call must give
    // the downloaded template.
    Offer(1, {{"UI_!_Sign",
               Publish("UI_!_Sign", 4, BundleOf("templates/UI/Sign.xml", "<node><node name='New'/></node>"))}});

    EXPECT_THAT(Launch(), ElementsAre("found 1.5", "finished", "verify", "sound", "pass"));
    EXPECT_EQ(listener->progressed.back(), "UI_!_Sign 1 1/1");
    EXPECT_EQ(server.Requests().front().Fields.at("P"), R"({"version":12,"patchVersion":0,"udid":"u1"})");
    EXPECT_NE(UResources::Load<Template>("UI/Sign")->Instantiate()->Find("New"), nullptr);

    // The installed level is now 1, so nothing is offered, but the files on disk are still
    // verified before the pass.
    EXPECT_THAT(Launch(), ElementsAre("verify", "sound", "pass"));
    EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), 1);
}

TEST_F(UpdateManagerTest, SwitchedOffItSendsNothing) {
    EXPECT_THAT(Launch(kVersion, false), ElementsAre());
    // Asking for the patch download directly must do nothing either while updates are switched
    // off.
    UpdateManager::Ins()->GotoPatchUpdate();
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), -1);
}

TEST_F(UpdateManagerTest, OnlyWhatChangedIsFetchedOrDeleted) {
    Offer(1, {{"A", Publish("A", 2, "a")}, {"B", Publish("B", 1, "b")}});
    Launch();
    // A is unchanged and is left alone. B's entry now has no MD5, which means the file is to be
    // deleted, even though its version is the same.
    Offer(3, {{"A", Publish("A", 2, "a")}, {"B", JObject{{"Version", 1}, {"Size", 2}}}});
    // The announced size is the 1.5 that B was published with, not the 2 in its new entry.
    EXPECT_THAT(Launch(), ElementsAre("found 1.5", "finished", "verify", "sound", "pass"));
    // A deletion is reported as progress like a download, and it is the only step here.
    EXPECT_THAT(listener->progressed, ElementsAre("B 1 1/1"));
    EXPECT_THAT(Downloads(), ElementsAre(".patchIndex", "A"));
}

TEST_F(UpdateManagerTest, ADamagedPatchIsFetchedAgain) {
    Offer(1, {{"A", Publish("A", 1, "a")}});
    Launch();
    dataDir.Write("Update/A", "rotten");
    // The server sees level 1 and reports no update, so the repair comes from verification alone.
    // The damaged file is announced before "unsound" is heard, and since the download takes
    // further frames, "finished" follows both.
    EXPECT_THAT(Launch(), ElementsAre("verify", "found 1.5", "unsound", "finished", "verify", "sound", "pass"));
    EXPECT_EQ(Files::Read(dataDir / "Update/A"), "a");
}

TEST_F(UpdateManagerTest, ADownloadWithTheWrongDigestLeavesTheOldFile) {
    Offer(1, {{"A", Publish("A", 1, "old")}});
    Launch();
    Offer(2, {{"A", Publish("A", 2, "new")}});
    // Publish has already put the digest of "new" into the offer, so these bytes can't match it.
    server.Serve("/files/A-2", "tampered");
    EXPECT_THAT(Launch(), ElementsAre("found 1.5", StartsWith("failed")));
    EXPECT_EQ(Files::Read(dataDir / "Update/A"), "old");
    // The level must stay at 1 after the failure. If it rose to 2, the server would no longer
    // offer the patch.
    EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), 1);
}

TEST_F(UpdateManagerTest, NamesOutsideTheFolderOrLikeTheIndexAreSkipped) {
    // The first two entries have no MD5 and so ask for deletion: followed literally, the first
    // would remove prefs.db one folder up. The third would overwrite the manager's own index with
    // a downloaded file.
    Offer(1, {{"../prefs.db", JObject()}, {"..", JObject()}, {".patchIndex", Publish(".patchIndex", 1, "evil")}});
    EXPECT_THAT(Launch(), Contains("pass"));
    EXPECT_THAT(listener->progressed, ElementsAre());
    EXPECT_TRUE(Files::Exists(dataDir / "prefs.db"));
}

TEST_F(UpdateManagerTest, AnotherVersionOrAnUnreadableIndexEmptiesTheFolder) {
    Offer(1, {{"A", Publish("A", 1, "a")}});
    Launch();
    // Init alone empties the folder when the version differs, before any check is sent.
    UpdateManager::Ins()->Init(kVersion + 1, true);
    EXPECT_THAT(Downloads(), ElementsAre());

    Launch();
    dataDir.Write("Update/.patchIndex", "garbage");
    UpdateManager::Ins()->Init(kVersion, true);
    EXPECT_THAT(Downloads(), ElementsAre());
    // Without a readable index nothing is known about the files, so they go and the level starts
    // again from 0.
    EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), 0);
}

TEST_F(UpdateManagerTest, ABadReplyGoesToOnError) {
    // Nothing is served at /check yet, so the first launch gets the server's 404.
    EXPECT_THAT(Launch(), ElementsAre("error HTTP 404"));
    // These replies fail at different depths: an error from the server, text that is no JSON
    // object, and patch lists with an incomplete entry or a number in place of one. In each case
    // the error must be the sole event, so a bad list is rejected before any patch is announced.
    for (const char* reply : {"{'E':'closed'}", "<html>", "", "[]", "{'P':{'Type':2,'Patches':{'A':{'MD5':'00'}}}}",
                              "{'P':{'Type':2,'Patches':{'A':1}}}"}) {
        server.Serve("/check", reply);
        EXPECT_THAT(Launch(), ElementsAre(StartsWith("error "))) << reply;
    }
}

TEST_F(UpdateManagerTest, ANewMainPackageOpensItsPage) {
    server.Serve("/check", "{'P':{'Type':1,'URL':'https://example.org/new','Info':'2.0'}}");
    // The check stops here: no pass is heard when a new main package is on offer.
    EXPECT_THAT(Launch(), ElementsAre("main 2.0"));
    std::string opened;
    // Records the address and returns true if it isn't empty, in place of opening a browser.
    Browser::SetLauncher([&](const std::string& url) { return !(opened = url).empty(); });
    UpdateManager::Ins()->GoToMainUpdate();
    // The launcher refers to the local string above, so it has to be removed before that goes out
    // of scope.
    Browser::SetLauncher({});
    EXPECT_EQ(opened, "https://example.org/new");
}

TEST_F(UpdateManagerTest, ADestroyedListenerIsNotCalled) {
    BeginCheck();
    // The successor lives at the same address, so it would hear a call through the stale pointer.
    listener.emplace();
    RunUntilQuiet();
    // The unserved check ends in a 404, which would be heard as an error if the answer still
    // reached this address.
    EXPECT_THAT(listener->heard, ElementsAre());
}

}  // namespace
}  // namespace twofold
