#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "drive/Driver.h"
#include "support/engine/TestPaths.h"

namespace twofold {

// The whole game with its shipped content, played through real taps. A test fails when anything threw, or when a text,
// sprite or template was asked for in vain.
class ScenarioTest : public ::testing::Test {
protected:
    static constexpr const char* kTaskButton = "BottomButtons/PageButton";
    static constexpr const char* kBagButton = "BottomButtons/PageButton (1)";
    static constexpr const char* kMergeButton = "BottomButtons/PageButton (2)";
    static constexpr const char* kEquipButton = "BottomButtons/PageButton (3)";
    static constexpr const char* kSkillButton = "BottomButtons/PageButton (4)";

    static PlayerModule& Player() { return *Client::Ins()->Player; }
    static GameModule& Game() { return *Client::Ins()->Game; }
    static HeroInfo& Soldier() { return *Game().GetMyHeroByType(ProfessionType::Soldier); }

    ScenarioTest();
    ~ScenarioTest() override;

    // Opens the save without running a frame, so that a test can prepare it through `PlayerPrefsAES`.
    void Open();
    // Opens the save if need be, and plays until the board stands over the running battle.
    void Launch();
    // The same on a save whose tutorials are over, with the offline reward dismissed.
    void LaunchPastTutorials();
    // Ends the game, with or without its quit handlers. The save and the wall clock stay.
    void Quit();
    void Kill();

    // Taps a node, failing the test if something else would get the touch, and lets what it opens settle.
    void Tap(const std::string& path);
    bool IsShown(const std::string& path) const;
    // Of the first label at or below that node.
    std::string TextOf(const std::string& path) const;
    std::string Toast() const { return TextOf("CommonTip(Clone)"); }
    void ExpectNoTextSpills() const;
    // Every button's label, marks included, lies either wholly on a button or wholly beside it.
    void ExpectLabelsClearTheirButtons() const;
    // Sends coins from the middle of what the player reads there to the wallet, and expects them to pass under it.
    void ExpectFlightsPassUnder(const std::string& path);
    // Writes <name>.png into the folder that TWOFOLD_SHOTS names, if it is set.
    void Shot(const std::string& name);
    // Checks the texts and labels on screen and takes its picture, named after the language too.
    void Inspect(const std::string& name);

    TempDir dataDir;
    // Read at each `Open`.
    ApplicationOptions options;
    std::string language = "en";
    std::optional<Driver> game;
};

// A scenario played once in each of the game's languages, the parameter: instantiate it with `kEachLanguage`.
template <class Scenario>
class InEachLanguage : public Scenario, public ::testing::WithParamInterface<const char*> {
protected:
    InEachLanguage() { this->language = this->GetParam(); }
};

inline const auto kEachLanguage = ::testing::Values("en", "zh", "zht", "es", "vi");

}  // namespace twofold
