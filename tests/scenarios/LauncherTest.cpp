#include <gmock/gmock.h>

#include <filesystem>
#include <future>

#include "drive/Launch.h"
#include "engine/assets/Assets.h"
#include "engine/crypto/Base64.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "foundation/data/MD5Util.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/ModMenu.h"
#include "screens/launcher/Launcher.h"
#include "screens/launcher/UpdateDialog.h"
#include "screens/widgets/CoinDiamond.h"
#include "services/account/KWPassLogin.h"
#include "services/account/LoginModule.h"
#include "services/game/ZGameCenter.h"
#include "support/foundation/Patches.h"
#include "support/scenarios/OnlineScenario.h"

namespace twofold {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using LauncherTest = ScenarioTest;

// Every file below a folder with its bytes, and every folder, by path.
std::map<std::string, std::string> FolderContents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        contents[entry.path().string()] = entry.is_directory() ? "(folder)" : Files::Read(entry.path().string());
    }
    return contents;
}

// The paths whose contents differ between the two.
std::vector<std::string> Changes(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [path, content] : before) {
        if (!after.contains(path) || after.at(path) != content) changed.push_back(path);
    }
    for (const auto& [path, content] : after) {
        if (!before.contains(path)) changed.push_back(path);
    }
    return changed;
}

TEST_F(LauncherTest, TheSavedLanguageWinsOverTheDevicesAndEnglishIsTheFallback) {
    language = "fr";
    Open();
    game->Wait(1);
    Shot("launcher");
    LaunchPastTutorials();
    EXPECT_EQ(Localization::Language(), LanguageEnum::en);
    EXPECT_FALSE(PlayerPrefsAES::Find("lang"));
    Quit();

    language = "vi";
    for (const auto& [saved, expected] : {std::pair{"ES", LanguageEnum::es}, {"elvish", LanguageEnum::vi}}) {
        Open();
        PlayerPrefsAES::SetString("lang", saved);
        game->Frames(5);
        EXPECT_EQ(Localization::Language(), expected) << saved;
        Quit();
    }
}

// A value that cannot be read, in any of the ways a save can be damaged, stops the start and is named. None of them
// was written by the game, so none may be taken for a new game's default and saved over.
TEST_F(LauncherTest, ABrokenSaveEndsTheGameByNameAndStaysAsItWas) {
    LaunchPastTutorials();
    Quit();
    const std::string file = dataDir.Path() + "/prefs.db";
    const std::string sound = Files::Read(file);

    const std::string coin = MD5Util::GetMD5("Coin");
    struct Damage {
        // What the message must name.
        std::string named;
        std::function<void()> damage;
    };
    const Damage damages[] = {
        {"\"lang\"", [] { Preferences::SetString(MD5Util::GetMD5("lang"), "not a cipher text"); }},
        {"\"name\"", [] { Preferences::SetString(MD5Util::GetMD5("name"), "not a cipher text"); }},
        {"\"Coin\"", [&] { Preferences::SetString(coin, "not a cipher text"); }},
        {"\"listHeroInfos\"", [] { PlayerPrefsAES::SetString("listHeroInfos", R"({"Value":[10)"); }},
        {"\"doubleSpeedTime\"",
         [] { Preferences::SetString(MD5Util::GetMD5("doubleSpeedTime"), "not a cipher text"); }},
        {"\"NowMapLevel\"", [] { PlayerPrefsAES::SetInt("NowMapLevel", 9999); }},
        // Blocks that nobody enciphered decipher to bytes that are no number.
        {"\"Coin\"", [&] { Preferences::SetString(coin, Base64::Encode(std::string(32, 'Z'))); }},
        {"\"Coin\"", [] { PlayerPrefsAES::SetString("Coin", "garbage"); }},
        {"\"Coin\"", [] { PlayerPrefsAES::SetString("Coin", "1e400"); }},
        {"\"Coin\"", [] { PlayerPrefsAES::SetString("Coin", "NaN"); }},
        {"\"Coin\"", [&] { Preferences::SetInt(coin, 1180); }},
        {"\"NowAttr\"",
         [] {
             PlayerPrefsAES::SetString("Heros", R"([{"Level":1,"ID":1001,"NowAttr":{},"ExtraAttr":{"Array":[0,0,0,0]},)"
                                                R"("Equips":[-1,-1,-1,-1,-1]}])");
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(&damage - damages);
        Files::Write(file, sound);
        Open();
        damage.damage();
        Preferences::Commit();
        Kill();
        const std::string broken = Files::Read(file);

        Open();
        game->WaitUntil([this] { return game->GetEngine().IsQuitRequested(); }, 5);
        const std::string failure = game->GetEngine().Failure().value_or("");
        EXPECT_THAT(failure, ::testing::HasSubstr(file));
        EXPECT_THAT(failure, ::testing::HasSubstr(damage.named));
        Quit();
        EXPECT_TRUE(Files::Read(file) == broken);
    }
}

// Only a fault of the save is blamed on it; a damaged or incomplete download that the built-in resource can no longer
// stand in for is named, anything else is an internal error. None of them changes anything in the data folder.
TEST_F(LauncherTest, AFailedStartNamesWhatFailedAndWritesNothing) {
    constexpr int kLastKnight = 5050;
    LaunchPastTutorials();
    JObject lackingRows = *JObject::Parse(*Assets::ReadFile("text/en/Data.txt"));
    JArray heroes = lackingRows["Hero"]["Values"].AsArray();
    for (int i = 0; i < heroes.Count(); ++i) {
        if (heroes[i][0].AsInt() == kLastKnight) heroes.RemoveAt(i);
    }
    Quit();
    const std::string file = dataDir.Path() + "/prefs.db";
    const std::string sound = Files::Read(file);
    struct Case {
        std::string download;
        std::string bytes;
        std::function<void()> damage;
        std::string message;
    };
    const Case cases[] = {
        {"en_!_Data",
         BundleOf("text/en/Data.txt", R"({"Hero":{"Columes":["ID"],"Values":[]}})"),
         {},
         "A file of the game is damaged; the save was left as it is: Update/en_!_Data: "},
        // Game data that lacks what a sound save holds.
        {"en_!_Data", BundleOf("text/en/Data.txt", lackingRows.ToString()),
         [] { PlayerPrefsAES::SetString("listHeroInfos", JObject{{"Value", JArray{kLastKnight}}}.ToString()); },
         "A file of the game is damaged; the save was left as it is: Update/en_!_Data: lacks what the save holds: The "
         "saved value \"listHeroInfos\""},
        {"", "", [] { PlayerPrefsAES::SetString("listHeroInfos", R"({"Value":[99999]})"); },
         "The save " + file + " could not be loaded and was left as it is: The saved value \"listHeroInfos\""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        Files::Write(file, sound);
        Open();
        if (test.damage) test.damage();
        if (!test.download.empty()) PlaceDownload(test.download, test.bytes);
        Preferences::Commit();
        Kill();
        const auto before = FolderContents(dataDir.Path());

        // Late enough for the game service to begin a new session, were the start to go on.
        *options.engine.now += ZGameCenter::SESSION_INTERVAL * 2;
        Open();
        game->WaitUntil([this] { return game->GetEngine().IsQuitRequested(); }, 5);
        EXPECT_THAT(game->GetEngine().Failure().value_or(""), ::testing::StartsWith(test.message));
        Quit();
        EXPECT_THAT(Changes(before, FolderContents(dataDir.Path())), IsEmpty());
        if (!test.download.empty()) Files::Remove(dataDir.Path() + "/Update/" + test.download);
    }

    // A fault of the game itself, such as one in the callback that opens the board.
    Files::Write(file, sound);
    Open();
    PlayerPrefsAES::SetString("name", "Not saved");
    Launcher::Fail(std::make_exception_ptr(std::logic_error("The board has no page 7")));
    game->Frames(2);
    EXPECT_EQ(game->GetEngine().Failure().value_or(""),
              "An internal error stopped the start; the save was left as it is: The board has no page 7");
    Quit();
    EXPECT_TRUE(Files::Read(file) == sound);
}

// A download that cannot be used gives way to the built-in resource, and the log names it.
TEST_F(LauncherTest, ADamagedOrIncompleteDownloadGivesWayToTheBuiltInResource) {
    LaunchPastTutorials();
    const JObject scriptText = *JObject::Parse(*Assets::ReadFile("text/en/ScriptText.txt"));
    const std::string welcome = scriptText["GAMEBOARD_GUIDE_1"].AsString();
    JObject lackingTexts = scriptText.Copy().AsObject();
    lackingTexts.Remove("GAMEBOARD_GUIDE_1");
    lackingTexts.Set("DEFINE_1", "Patched");
    const std::string board = *Assets::ReadFile("templates/UI/GameBoard.xml");
    Quit();

    struct Case {
        std::string download;
        std::string bytes;
        // What the game then shows for "DEFINE_1".
        std::string weapon = "Weapon";
    };
    const Case cases[] = {
        {"UI_!_GameBoard", "not a bundle"},
        {"UI_!_GameBoard", BundleOf("templates/UI/GameBoard.xml", R"(<node name="GameBoard"><Nonesuch/></node>)")},
        {"UI_!_GameBoard", BundleOf("templates/UI/Other.xml", board)},
        {"en_!_Data", "not a bundle"},
        {"en_!_Data", BundleOf("text/en/Data.txt", R"({"Hero":)")},
        {"en_!_ScriptText", "not a bundle"},
        {"en_!_ScriptText", BundleOf("text/en/ScriptText.txt", R"({"GAMEBOARD_GUIDE_1":)")},
        {"en_!_ScriptText", BundleOf("text/en/ScriptText.txt", lackingTexts.ToString()), "Patched"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("case {}: {}", &test - cases, test.download));
        Open();
        PlaceDownload(test.download, test.bytes);
        EXPECT_NO_THROW(PlayUntilBoard(*game));
        EXPECT_TRUE(IsShown("GameBoard(Clone)/Content"));
        EXPECT_EQ(LocalizedUtil::T("GAMEBOARD_GUIDE_1"), welcome);
        EXPECT_EQ(LocalizedUtil::T("DEFINE_1"), test.weapon);
        EXPECT_THAT(game->TakeLog(), Contains(HasSubstr("Update/" + test.download)));
        Quit();
        Files::Remove(dataDir.Path() + "/Update/" + test.download);
    }
}

using LauncherOnlineTest = OnlineScenario;

// The start waits for the account service's answer to the saved login; meanwhile the title screen stays, with its
// star turning, rather than leave a black screen once its bar is done.
TEST_F(LauncherOnlineTest, TheTitleScreenStaysWhileTheStartWaitsForTheAccountService) {
    std::promise<void> answer;
    server.Http().On(
        "/ucenter/user/login_with_username", [waiting = answer.get_future().share()](const LoopbackServer::Request&) {
            waiting.wait();
            return LoopbackServer::Reply{R"({"code":0,"data":{"open_id":"7","token":"t","id_card":true}})"};
        });
    GoOnline({});
    Open();
    KWPassLogin::SetUsername("captain");
    KWPassLogin::SetPassword("secret1");
    // Longer than the bar takes to reach the end.
    game->Wait(4);
    Shot("waiting for the account service");
    EXPECT_FALSE(Client::IsInited());
    EXPECT_TRUE(IsShown("LoadingBG/Spinner"));

    answer.set_value();
    ASSERT_TRUE(game->WaitUntil([this] { return !IsShown("LoadingBG"); }, 10));
    EXPECT_TRUE(IsShown("GameBoard(Clone)"));
    EXPECT_TRUE(Client::Ins()->Login->LoginData);
}

TEST_F(LauncherTest, AnInstalledPatchRestartsOntoANewBoardAndWallet) {
    LaunchPastTutorials();
    const Ref<CoinDiamond> wallet = CoinDiamond::Ins();
    ModMenu& menu = *ModMenu::Ins();
    menu.OnPassUpdate();
    ASSERT_TRUE(IsShown("GameBoard(Clone)"));
    EXPECT_NE(ModMenu::passUpdateTime, 0);
    menu.OnFindPatchUpdate("Balance", 1);
    EXPECT_EQ(menu.hasPatch, ModMenu::kPatchDownloading);
    menu.OnPassUpdate();
    game->Frames();
    EXPECT_EQ(CoinDiamond::Ins(), nullptr);
    LaunchPastTutorials();
    EXPECT_FALSE(wallet);
    EXPECT_NE(CoinDiamond::Ins(), nullptr);
    Tap(kMergeButton);
    EXPECT_TRUE(IsShown("ComposePage/Content/Image/ComposeItem(Clone)"));
}

TEST_F(LauncherTest, TheUpdateDialogLeavesOnlyByItsButton) {
    LaunchPastTutorials();
    int updates = 0;
    UpdateDialog::Show([&] { ++updates; });
    game->Wait(0.5);
    Shot("update");
    game->Back();
    game->Wait(0.5);
    EXPECT_FALSE(IsShown("Host/Quit"));
    Tap("UpdateDialog(Clone)/Content/Update");
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(IsShown("UpdateDialog(Clone)"));

    // A new main package is offered through the same dialog.
    ModMenu::Ins()->OnFindMainUpdate("2.0");
    game->Wait(0.5);
    EXPECT_TRUE(IsShown("UpdateDialog(Clone)"));
}

}  // namespace
}  // namespace twofold
