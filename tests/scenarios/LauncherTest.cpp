#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "foundation/data/MD5Util.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/localization/Localization.h"
#include "foundation/ui/ModMenu.h"
#include "screens/launcher/Launcher.h"
#include "screens/launcher/UpdateDialog.h"
#include "screens/widgets/CoinDiamond.h"
#include "support/foundation/Patches.h"
#include "support/scenarios/ScenarioTest.h"

namespace twofold {
namespace {

using LauncherTest = ScenarioTest;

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

TEST_F(LauncherTest, ABrokenSaveEndsTheGameByNameAndStaysAsItWas) {
    LaunchPastTutorials();
    Quit();
    const std::string file = dataDir.Path() + "/prefs.db";
    const std::string sound = Files::Read(file);

    const std::function<void()> damages[] = {
        [] { Preferences::SetString(MD5Util::GetMD5("lang"), "not a cipher text"); },
        [] { Preferences::SetString(MD5Util::GetMD5("name"), "not a cipher text"); },
        [] { Preferences::SetString(MD5Util::GetMD5("Coin"), "not a cipher text"); },
        [] { PlayerPrefsAES::SetString("listHeroInfos", R"({"Value":[10)"); },
        [] { Preferences::SetString(MD5Util::GetMD5("doubleSpeedTime"), "not a cipher text"); },
        [] { PlayerPrefsAES::SetInt("NowMapLevel", 9999); },
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(&damage - damages);
        Files::Write(file, sound);
        Open();
        damage();
        Preferences::Commit();
        Kill();
        const std::string broken = Files::Read(file);

        Open();
        game->WaitUntil([this] { return game->GetEngine().IsQuitRequested(); }, 5);
        EXPECT_THAT(game->GetEngine().Failure().value_or(""), ::testing::HasSubstr(file));
        Quit();
        EXPECT_TRUE(Files::Read(file) == broken);
    }
}

// Only a fault of the save is blamed on it; a damaged download is named, anything else is an internal error. None of
// them writes anything.
TEST_F(LauncherTest, AFailedStartNamesWhatFailedAndWritesNothing) {
    LaunchPastTutorials();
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
        {"en_!_ScriptText",
         BundleOf("text/en/ScriptText.txt", R"({"GAMEBOARD_GUIDE_1":)"),
         {},
         "A file of the game is damaged; the save was left as it is: Update/en_!_ScriptText: Input doesn't evaluate"},
        {"en_!_Data",
         BundleOf("text/en/Data.txt", R"({"Hero":{"Columes":["ID"],"Values":[]}})"),
         {},
         "A file of the game is damaged; the save was left as it is: Update/en_!_Data: "},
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
        const std::string before = Files::Read(file);

        Open();
        game->WaitUntil([this] { return game->GetEngine().IsQuitRequested(); }, 5);
        EXPECT_THAT(game->GetEngine().Failure().value_or(""), ::testing::StartsWith(test.message));
        Quit();
        EXPECT_TRUE(Files::Read(file) == before);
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
