/*
 * Follows the client through its whole life: a start that waits for a slow module, starts that
 * fail on damaged saves or faulty tables, pause, resume, return to the launcher, and the change of
 * day. The fixture has already started a client, so a test that needs another start calls Kill
 * first, changes the setup or the save, and then uses Start or Client::Create. Preferences outlive
 * the client, which is how the tests see what one life leaves to the next. The common rule is that
 * a client which has not finished starting must not write to the save.
 */
#include <gmock/gmock.h>

#include "client/config/ClientConfig.h"
#include "client/player/WordFilterModule.h"
#include "client/prize/PrizeModule.h"
#include "client/pve/PVEModule.h"
#include "client/pvp/PVPModule.h"
#include "client/tasks/TaskModule.h"
#include "engine/assets/Template.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "foundation/data/MD5Util.h"
#include "support/client/ClientTest.h"
#include "support/engine/ErrorOf.h"

namespace twofold {
namespace {

using ClientLifeTest = ClientTest;

// Stands in for the host's module, which finishes its start on a later frame.
struct SlowModule : BaseModule {
    // Keeps done instead of calling it, which holds the start open until the test calls finish.
    void Init(const JsonLiteDB&, const JObject*, std::function<void()> done) override { finish = std::move(done); }

    std::function<void()> finish;
};

SlowModule& SupplySlowHost(ClientSetup& setup) {
    // A unique_ptr cannot be copied, so the shared_ptr around it lets the lambda be copied. The
    // module can be handed out once; after that the inner pointer is null.
    auto module = std::make_shared<std::unique_ptr<SlowModule>>(std::make_unique<SlowModule>());
    setup.Native.SupplyWith([module](NativeModule*&) { return std::move(*module); });
    // Moving the unique_ptr later does not move the module itself, so the reference stays valid as
    // long as the client keeps the module.
    return **module;
}

TEST_F(ClientLifeTest, TheStartWaitsForASlowModuleAndSavesNothingMeanwhile) {
    Kill();
    SlowModule& host = SupplySlowHost(setup);
    // Empty means that the callback has not run, which a plain bool could not tell from false.
    std::optional<bool> initedInCallback;
    Client::Create()->Init([&] {
        initedInCallback = Client::IsInited();
        EXPECT_EQ(Soldier().HeroID(), 1001);
    });
    RunFrames(3);
    // A pause normally saves, but here the modules are half started and would overwrite good data.
    engine->SetPaused(true);
    EXPECT_FALSE(PlayerPrefsAES::Find("listHeroInfos"));
    EXPECT_TRUE(services->calls.empty());
    EXPECT_EQ(initedInCallback, std::nullopt);

    host.finish();
    // The callback runs just before the client counts as started, though the heroes can already be
    // used.
    EXPECT_EQ(initedInCallback, false);
    EXPECT_TRUE(Client::IsInited());
}

TEST_F(ClientLifeTest, AFailureAfterASlowModuleReachesTheHandlerOnce) {
    PlayerPrefsAES::SetString("Heros", "[{");
    Kill();
    SlowModule& host = SupplySlowHost(setup);
    int failures = 0;
    Client::Create()->Init({}, [&](std::exception_ptr) { ++failures; });
    // The error arises inside this call, long after Init has returned, so it can reach the caller
    // through the handler alone.
    host.finish();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(Client::IsInited());
}

TEST_F(ClientLifeTest, ADamagedSaveStopsTheStartAndStaysAsItWas) {
    // Creates the record Equip_1, which one of the cases below damages.
    GiveItem(1, {});
    // Without a text, the value cannot even be deciphered.
    std::vector<std::pair<const char*, const char*>> damages = {{"Heros", "[{"},
                                                                {"Heros", "{}"},
                                                                {"listHeroInfos", R"({"Value":[9999]})"},
                                                                {"Equip_1", "7"},
                                                                {"NowMapLevel", "5"},
                                                                {"Coin", "garbage"},
                                                                {"Coin", "NaN"},
                                                                {"Diamond", "1e400"},
                                                                {"TodayTime235959", "1.7E+09"},
                                                                {"ComposeGuideIsEnd", "maybe"}};
    for (const char* key :
         {"Coin", "name", "imgIndex", "doubleDropTime", "ComposeGuideIsEnd", "LotteryTimes", "UseVideoTenTimes",
          "UseCardDiamondTimes", "AllPVPTimes", "TodayEnterPVPTimes", "Task_Progress101"}) {
        damages.emplace_back(key, nullptr);
    }
    for (const auto& [key, text] : damages) {
        // PlayerPrefsAES stores under the MD5 of the key, and the raw entry is needed both to
        // plant a text that cannot be deciphered and to compare it unchanged afterwards.
        const std::string storedKey = MD5Util::GetMD5(key);
        const std::string sound = Preferences::GetString(storedKey);
        if (text) {
            PlayerPrefsAES::SetString(key, text);
        } else {
            Preferences::SetString(storedKey, "not a cipher text");
        }
        // Out of range, so that a start which got through would correct it.
        PlayerPrefsAES::SetFloat("RecoverTime", 9000);
        const std::string damaged = Preferences::GetString(storedKey);
        Kill();

        // With no failure handler and no slow module the exception comes straight out of Init.
        EXPECT_ANY_THROW(Client::Create()->Init({})) << key;
        // Quitting is another moment at which a running client saves, so it must leave the damaged
        // entry alone too.
        engine->Quit();
        Kill();
        EXPECT_EQ(Preferences::GetString(storedKey), damaged);
        EXPECT_EQ(PlayerPrefsAES::GetFloat("RecoverTime"), 9000) << key;
        // Puts the sound value back, so that the next case fails for its own damage and not for
        // this one.
        Preferences::SetString(storedKey, sound);
    }
}

TEST_F(ClientLifeTest, FaultyTablesStopTheStart) {
    // Doubles the first row, so that two maps share one id.
    tables["Map"]["Values"].AsArray().Add(tables["Map"]["Values"][0].Copy());
    EXPECT_THAT(ErrorOf<ContentError>([&] { Restart(); }), ::testing::HasSubstr("Map"));
    tables.Remove("Hero");
    // The doubled Map row is still there, yet the error has to name the table that is gone.
    EXPECT_THAT(ErrorOf<ContentError>([&] { Restart(); }), ::testing::HasSubstr("Hero"));
}

TEST_F(ClientLifeTest, APauseSavesAndAResumeDoesNot) {
    Compose().SetAutoComposeTime(50);
    engine->SetPaused(true);
    // Changed after the pause had saved 50. If the resume saved as well, the check below would
    // read 20.
    Compose().SetAutoComposeTime(20);
    engine->SetPaused(false);
    EXPECT_EQ(PlayerPrefsAES::GetFloat("autoComposeTime"), 50);
    EXPECT_EQ(services->calls, (std::vector<std::string>{"Register", "Clean"}));
}

TEST_F(ClientLifeTest, RestartGameSavesAndReturnsToTheLauncher) {
    Scenes::Offer("Menu", Template::Parse({"Menu", "Menu.xml", "<node/>"}));
    Compose().SetAutoComposeTime(50);
    Client::Ins()->RestartGame();
    RunFrames();
    EXPECT_EQ(Client::Ins(), nullptr);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    Start();
    EXPECT_EQ(Compose().AutoComposeTime(), 50);
    EXPECT_GT(Player().OfflineTime(), 0);
}

TEST_F(ClientLifeTest, StartsOnTheShippedResourcesWithNoPortPluggedIn) {
    // Assigns the base part alone, which clears the ports but leaves what the fixture's own setup
    // type adds.
    static_cast<ClientSetup&>(setup) = {};
    shippedTables = true;
    // The words are parted by Windows line ends, and "worse" must match without a stray carriage
    // return.
    AddAsset("text/WordFilter.txt", "bad\r\nworse");
    Restart();
    EXPECT_GT(Client::Ins()->Config->VersionCode, 0);

    Game().AddSpeedTime(1);
    EXPECT_TRUE(Compose().HeroUnlock(ProfessionType::Knight));
    BattlePort::EventFightBossWin.Trigger(1);
    std::string name;
    // The word list may not be ready at once, so frames run until the filter finds the word.
    EXPECT_TRUE(RunUntil([&] { return Client::Ins()->WordFilter->Filter("worse", name, 1, false, false, "*"); }));
}

// The wallet alone decides when a day begins; every daily count starts afresh at that moment, all together and once,
// whether the game starts on the new day or runs through its midnight.
TEST_F(ClientLifeTest, EveryDailyCountStartsAfreshAtOneDayBoundary) {
    const auto spendTheDay = [] {
        Player().SetActivityPoints(40);
        PVE().FreeChallengeNum = 0;
        // Stored as well as set, so that a restart on the same day reads the used-up count and not
        // a full one.
        PlayerPrefsAES::SetInt("FreeChallengeNum", 0);
        Prize().UseVideoTen();
        PVP().SetTodayEnterPVPTimes(PVPModule::TodayCanEnterPVPTimes);
        Task().DailyTaskInfos.at(0)->SetProgress(1);
    };
    const auto freshCounts = [] {
        // One flag for each count, in a fixed order, so a mismatch shows which module missed the
        // boundary.
        return std::vector<bool>{Player().ActivityPoints() == 0,
                                 PVE().FreeChallengeNum == PVEModule::DAY_FREECHALLENGENUM,
                                 Prize().UseVideoTenTimes() == 0, PVP().LeftTimes() == PVPModule::TodayCanEnterPVPTimes,
                                 Task().DailyTaskInfos.at(0)->Progress() == 0};
    };
    const std::vector<bool> none(5, false);
    const std::vector<bool> all(5, true);
    // The moves build on each other's clock, so their order matters. Counted in days they stand at
    // 0, 1, 1, 0, 2 and 3, and the counts start afresh just when a day later than all before is
    // reached.
    const struct {
        const char* what;
        std::function<void()> move;
        const std::vector<bool>& fresh;
    } moves[] = {
        {"a start later on the same day", [this] { Restart(); }, none},
        {"a midnight in the running game",
         [this] {
             MoveClock(kDay);
             RunFor(3);
         },
         all},
        {"the next start on that day", [this] { Restart(); }, none},
        {"the clock put back a day",
         [this] {
             // Day 0 again, which is earlier than the last day seen, so turning the clock back
             // earns nothing.
             MoveClock(-kDay);
             Restart();
         },
         none},
        {"a kill, and a start two days on",
         [this] {
             Kill();
             // One day on would only return to day 1, which has already been counted.
             MoveClock(2 * kDay);
             Start();
         },
         all},
        {"a pause just after midnight",
         [this] {
             MoveClock(kDay);
             // No time runs between the clock change and the pause, so the pause itself has to
             // notice the new day before it saves.
             engine->SetPaused(true);
         },
         all},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.what);
        engine->SetPaused(false);
        spendTheDay();
        move.move();
        EXPECT_EQ(freshCounts(), move.fresh);
    }
}

}  // namespace
}  // namespace twofold
