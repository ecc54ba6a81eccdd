/*
 * Drives the running game through its settings, its redeem codes and the team's name and flag, and
 * checks what the player sees against what the game keeps. The tests tap nodes by path, then read
 * the modules, the preferences, the host's log or the requests that reached the test server. Many
 * end the game and launch it again, so that the last checks rest on saved data and not on what was
 * still in memory. Where a test needs the online services, GoOnline and the server's answers come
 * before the launch.
 */
#include <future>

#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/AudioPlayer.h"
#include "foundation/ui/Black.h"
#include "services/bridge/NotificationModule.h"
#include "support/scenarios/OnlineScenario.h"

namespace twofold {
namespace {

using LocalizedUtil::T;
using testing::Contains;
using testing::HasSubstr;

constexpr const char* kRedeemPath = "/api/client/useredeemcode";
constexpr const char* kRedeemDialog = "RedeemCodeDialog(Clone)";
constexpr const char* kRedeemOK = "RedeemCodeDialog(Clone)/Content/OK";

struct SettingsTest : OnlineScenario {
    // Starts from the board and counts the list's items from 0; the tests use 0 for zh, 3 for es
    // and 4 for Vietnamese. The choice restarts the game, so a caller goes on with AwaitRestart
    // before it touches anything else.
    void PickLanguage(int index) {
        Tap("Top/Settings");
        Tap("Languages");
        Shot("languages");
        game->Tap("Languages/List/Item" + std::to_string(index));
    }

    // Takes the disappearance of the settings dialog as the sign that the old run is over, and
    // only then launches. A failed ASSERT here leaves only this helper, so the test that called it
    // still runs on.
    void AwaitRestart() {
        ASSERT_TRUE(game->WaitUntil([this] { return !IsShown("SettingDialog(Clone)"); }, 2));
        Launch();
        game->Wait(1.5);
    }

    // The row for codes is hidden until the settings offer SupportCDKey, so that has to be set
    // before the launch.
    void OpenRedeemDialog() {
        GoOnline({{"SupportCDKey", true}});
        LaunchPastTutorials();
        Tap("Top/Settings");
        Tap("Redeem/Button");
    }

    bool IsOn(const std::string& path) const { return game->Require(path).GetComponent<Toggle>()->IsOn(); }
};

TEST_F(SettingsTest, ChangingTheLanguageTwiceInARowLosesNothing) {
    LaunchPastTutorials();
    // Gives the compared values something to lose, so that a restart which dropped them would
    // show.
    Player().AddDiamond(77, false);
    Player().AddPot(55, false);
    Tap(kMergeButton);
    Tap("ComposePage/Bottom/Buy");
    Tap("ComposePage/Bottom/Buy");
    game->Wait(10);
    // Holds only what stands still while the game plays. Coins and the map level may rise between
    // two looks, so they are kept apart and checked as lower bounds.
    const auto progress = [] {
        return std::tuple(Player().Diamond(), Player().Pot(), Player().Name(), Game().HeroInfos.size(),
                          PlayerPrefsAES::GetString("listHeroInfos"));
    };
    const auto before = progress();
    const double coins = Player().Coin();
    const int map = Game().NowMapLevel();

    // The last is the language already chosen, which restarts as well.
    for (const auto& [index, name, title] : {std::tuple(3, "es", "Ajustes"), {0, "zh", "设置"}, {0, "zh", "设置"}}) {
        PickLanguage(index);
        AwaitRestart();
        EXPECT_EQ(PlayerPrefsAES::GetString("lang"), name);
        EXPECT_EQ(T("SettingDialog_Title"), title);
        // Compared with the state before the first change, so a loss in one round also fails the
        // rounds after it.
        EXPECT_EQ(progress(), before);
        EXPECT_GE(Player().Coin(), coins);
        EXPECT_GE(Game().NowMapLevel(), map);
    }
    Kill();
    Launch();
    EXPECT_EQ(progress(), before);
    Tap("Top/Settings");
    EXPECT_EQ(TextOf("Languages"), "简体中文");
}

using SettingsEachLanguage = InEachLanguage<SettingsTest>;

INSTANTIATE_TEST_SUITE_P(Settings, SettingsEachLanguage, kEachLanguage);

TEST_P(SettingsEachLanguage, TheBackKeyFoldsAnOpenListOfLanguagesBeforeItClosesTheDialog) {
    LaunchPastTutorials();
    // Folding the list must not count as a choice, so the language saved now has to be the one
    // saved at the end.
    const std::string saved = PlayerPrefsAES::GetString("lang");
    Tap("Top/Settings");
    Tap("Languages");
    Inspect("languages-open");
    // Each press takes away one layer: the first folds the list and leaves the dialog, the second
    // closes the dialog.
    game->Back();
    game->Wait(0.5);
    EXPECT_FALSE(game->Require("Languages").GetComponent<Dropdown>()->IsUnfolded());
    EXPECT_TRUE(IsShown("SettingDialog(Clone)"));
    game->Back();
    game->Wait(0.5);
    EXPECT_FALSE(IsShown("SettingDialog(Clone)"));
    EXPECT_EQ(PlayerPrefsAES::GetString("lang"), saved);
}

TEST_F(SettingsTest, AFadeOfTheBattleDoesNotCancelTheChangeOfLanguage) {
    LaunchPastTutorials();
    PickLanguage(4);
    // Starts another fade right after the choice, while the restart is still to come. If that fade
    // displaced the restart, the dialog would stay and AwaitRestart would fail.
    Black::Ins()->FadeOutIn(1);
    AwaitRestart();
    EXPECT_EQ(T("SettingDialog_Title"), "Cài đặt");
}

TEST_F(SettingsTest, SoundAndNotificationsStayAsTheyWereSwitched) {
    LaunchPastTutorials();
    Tap("Top/Settings");
    Inspect("settings-offline");
    for (const char* row : {"Content/Share", "Content/Redeem", "Content/About"}) EXPECT_FALSE(IsShown(row)) << row;
    // Discards what was logged so far, so that the next look finds only what the switches caused.
    game->TakeLog();
    Tap("Sound/Switch");
    Tap("Notifications/Switch");
    EXPECT_THAT(game->TakeLog(), Contains(HasSubstr("Notifications cleared")));
    // Pausing is the moment at which a notification would be handed to the host. One is added
    // although they are switched off, so that its absence from the log means something.
    Client::Ins()->Notification->AddRepeat({"Title", "Message", {}});
    game->SetPaused(true);
    EXPECT_THAT(game->TakeLog(), testing::Not(Contains(HasSubstr("Notification at"))));

    Kill();
    Launch();
    Tap("Top/Settings");
    const AudioManager& audio = *AudioManager::Ins();
    EXPECT_FALSE(IsOn("Sound/Switch") || IsOn("Notifications/Switch"));
    // One sum covers both players: 0 when both are silent, 2 when each is back at 1.
    EXPECT_EQ(audio.SfxPlayer->Vol() + audio.MusicPlayer->Vol(), 0);
    Tap("Sound/Switch");
    EXPECT_EQ(audio.SfxPlayer->Vol() + audio.MusicPlayer->Vol(), 2);
    // This run started silent, so the volume alone would not show that there is any music to hear.
    EXPECT_TRUE(audio.MusicPlayer->Source()->Clip());
}

TEST_F(SettingsTest, SharingAndTheAboutPanelLeadToTheirPages) {
    GoOnline({{"SupportShare", true}, {"SupportFeedback", true}});
    LaunchPastTutorials();
    Tap("Top/Settings");
    Tap("Share/Button");
    Tap("About/Button");
    EXPECT_EQ(TextOf("About/Version"), "v1.0.0");
    for (const char* button : {"About/Feedback", "About/Pages/Terms", "About/Pages/Privacy"}) Tap(button);
    // The list must match exactly and in the order of the taps: the store from the share button,
    // then feedback, terms and privacy.
    EXPECT_THAT(OpenedPages(), testing::ElementsAre(HasSubstr("/store"), HasSubstr("/feedback?"),
                                                    HasSubstr("/license.html"), HasSubstr("/privacy.html")));
    // Back may take away only the panel on top; the settings dialog must still be there for its
    // own close button.
    game->Back();
    EXPECT_FALSE(IsShown("KWPass(Clone)"));
    Tap("SettingDialog(Clone)/Content/Frame/Close");
    EXPECT_FALSE(IsShown("SettingDialog(Clone)"));
}

TEST_F(SettingsTest, ACodePaysEverySoundPairOfItsReward) {
    // Of the six entries three count: 10 + 20 diamonds and 500 coins. The unknown kind, the
    // negative amount and the bare number are passed over without spoiling the rest.
    server.AddRedeemCode(
        "GIFT", JArray::OptParse(R"([["diamond",10],["diamond",20],["coin",500],["hat",1],["diamond",-5],7])"));
    // Two pairs of one kind are added up, so a single message speaks of 4 + 5 = 9.
    server.AddRedeemCode("POTS", JArray::OptParse(R"([["pot",4],["pot",5]])"));
    OpenRedeemDialog();
    const int diamonds = Player().Diamond();
    const int pots = Player().Pot();
    const double coins = Player().Coin();
    Fill("Content/Code", "GIFT");
    Send(kRedeemOK);
    EXPECT_EQ(Toast(), "You receive 30 diamonds and 500 gold!");
    EXPECT_FALSE(IsShown(kRedeemDialog));
    EXPECT_EQ(server.Payloads(kRedeemPath).at(0)["appId"].OptString(), "twofold-heroes");

    Tap("Redeem/Button");
    Fill("Content/Code", "POTS");
    Send(kRedeemOK);
    EXPECT_EQ(Toast(), T("GAMECLIENT_PLAYERMODULE_ADD_ARTIFACTFRAGMENTS", 9));
    // The amounts are read only after a relaunch, which shows that the rewards were saved as well
    // as announced.
    Kill();
    Launch();
    EXPECT_EQ(Player().Diamond(), diamonds + 30);
    EXPECT_EQ(Player().Pot(), pots + 9);
    EXPECT_GE(Player().Coin(), coins + 500);
}

TEST_F(SettingsTest, ACodeThatBringsNothingSaysWhyAndLeavesTheDialogOpen) {
    server.AddRedeemCode("EMPTY", JArray());
    // An object where the list of pairs should be; it must be refused and pay none of its 5
    // diamonds.
    server.AddRedeemCode("ODD", JObject{{"diamond", 5}});
    OpenRedeemDialog();
    const int diamonds = Player().Diamond();
    const auto redeem = [&](const std::string& code) {
        Fill("Content/Code", code);
        Send(kRedeemOK);
        return IsShown("CommonTip(Clone)") ? Toast() : "";
    };
    EXPECT_EQ(redeem(""), T("UI_REDEEMCODEDIALOG_BTNOK"));
    // The first try has to end within the game, before a request is made.
    EXPECT_TRUE(server.Payloads(kRedeemPath).empty());
    EXPECT_EQ(redeem("WRONG"), "No such code");
    redeem("EMPTY");
    EXPECT_EQ(redeem("ODD"), T("RedeemCodeDialog_Refused"));
    // From here the service itself fails, which must read differently from a code it refused.
    server.Http().Serve(kRedeemPath, "", 503);
    EXPECT_EQ(redeem("GIFT"), T("RedeemCodeDialog_NetworkError"));
    EXPECT_TRUE(IsShown(kRedeemDialog));
    EXPECT_EQ(Player().Diamond(), diamonds);
}

TEST_F(SettingsTest, ACodeUnderWayIsNotSentAgainAndPaysEvenIfTheDialogCloses) {
    const auto answer = std::make_shared<std::promise<void>>();
    // Holds the answer back until the test releases it, so that the taps below surely fall within
    // the request. The shared future can be copied along with the handler, and the limit of 20
    // seconds keeps the server from waiting forever if the test stops early.
    server.Http().On(kRedeemPath, [mayAnswer = answer->get_future().share()](const LoopbackServer::Request&) {
        mayAnswer.wait_for(std::chrono::seconds(20));
        return LoopbackServer::Reply{R"({"P": [["diamond", 8]]})"};
    });
    OpenRedeemDialog();
    const int diamonds = Player().Diamond();
    Fill("Content/Code", "GIFT");
    game->Tap(kRedeemOK);
    game->Tap(kRedeemOK);
    game->Back();
    EXPECT_FALSE(IsShown(kRedeemDialog));
    answer->set_value();
    EXPECT_TRUE(game->WaitUntil([&] { return Player().Diamond() == diamonds + 8; }));
    // Counted after the reward has arrived: two taps, one request.
    EXPECT_EQ(server.Payloads(kRedeemPath).size(), 1u);
}

TEST_F(SettingsTest, TheTeamKeepsAFilteredNameAndItsFlagOnlyAfterOK) {
    LaunchPastTutorials();
    const std::string firstName = Player().Name();
    Tap("Top/Team");
    Fill("Content/Name", "Dropped");
    Tap("Flags/Next");
    // Leaving by the back key drops both edits, the name and the flag.
    game->Back();
    EXPECT_EQ(Player().Name(), firstName);
    EXPECT_EQ(Player().FlagIndex(), 0);

    Tap("Top/Team");
    Fill("Content/Name", "Big shit 9");
    // Stepping back from flag 0 wraps round, and seven steps end at index 2, which is checked
    // after the relaunch.
    for (int step = 0; step < 7; ++step) Tap("Flags/Previous");
    // Blanks do not replace the name typed before them: after OK the team bears the earlier one,
    // with its rude word starred out.
    Fill("Content/Name", "  ");
    Tap("SetNameFlagDialog(Clone)/Content/OK");
    EXPECT_EQ(TextOf("Top/Team"), "Big **** 9");

    // The game ends while the field has the keyboard.
    Tap("Top/Team");
    Fill("Content/Name", "Unsaved");
    Quit();
    Launch();
    EXPECT_EQ(Player().Name(), "Big **** 9");
    EXPECT_EQ(Player().FlagIndex(), 2);
}

}  // namespace
}  // namespace twofold
