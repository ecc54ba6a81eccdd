#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "support/engine/TestPaths.h"

namespace twofold {

// A running engine with the packed assets, a data folder of its own, a fixed seed and a fixed date. A test fails when
// a hook or routine threw more or less often than `expectedExceptions`.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;
    // 2024-03-15 12:00 UTC.
    static constexpr double kStartOfTest = 1710504000;

    EngineTest();
    ~EngineTest() override;

    // Drops the engine without running quit handlers and starts another on the same data folder and wall clock.
    void RestartEngine();
    void RunFrames(int count = 1);
    void RunFor(float seconds);
    // False when the condition still fails after `seconds` of frames.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 60);

    // Adds or replaces an asset, such as "templates/UI/Test.xml" or "text/en/Data.txt".
    void AddAsset(const std::string& file, const std::string& bytes);
    // An instance of the template written in `xml`.
    Node* Build(const std::string& xml, Node* parent = nullptr);
    bool WasLogged(std::string_view part) const;

    TempDir dataDir;
    std::optional<Engine> engine;
    std::vector<std::string> logLines;
    int expectedExceptions = 0;

private:
    void StartEngine(double now);

    TempDir ownAssets_;
    int earlierExceptions_ = 0;
};

}  // namespace twofold
