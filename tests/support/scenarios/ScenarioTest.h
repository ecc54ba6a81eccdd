#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "drive/Driver.h"
#include "support/engine/TestPaths.h"

namespace twofold {

// The whole game with its shipped content, played through real taps. A test fails when anything threw, or when a text,
// sprite or template was asked for in vain.
class ScenarioTest : public ::testing::Test {
protected:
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
    void ExpectNoTextSpills() const;
    // Writes <name>.png into the folder that TWOFOLD_SHOTS names, if it is set.
    void Shot(const std::string& name);

    TempDir dataDir;
    // Read at each `Open`.
    ApplicationOptions options;
    std::string language = "en";
    std::optional<Driver> game;
};

}  // namespace twofold
