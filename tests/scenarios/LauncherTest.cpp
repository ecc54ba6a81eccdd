#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "foundation/data/MD5Util.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/localization/Localization.h"
#include "screens/launcher/Launcher.h"
#include "screens/launcher/UpdateDialog.h"
#include "screens/widgets/CoinDiamond.h"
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

TEST_F(LauncherTest, AnInstalledPatchRestartsOntoANewBoardAndWallet) {
    LaunchPastTutorials();
    const Ref<CoinDiamond> wallet = CoinDiamond::Ins();
    Launcher& launcher = *game->Require("ModMenu").GetComponent<Launcher>();
    launcher.OnPassUpdate();
    ASSERT_TRUE(IsShown("GameBoard(Clone)"));
    launcher.OnFindPatchUpdate("Balance", 1);
    launcher.OnPassUpdate();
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
}

}  // namespace
}  // namespace twofold
