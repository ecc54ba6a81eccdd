/*
 * Owns the engine of a test and steps it by fixed frames, so that time passes only when the test
 * asks. Log lines are collected from before the first start, across restarts, and the last of them
 * are printed if the test fails.
 */
#include "support/engine/EngineTest.h"

#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace twofold {

EngineTest::EngineTest() {
    Log::SetObserver([this](Log::Level, std::string_view line) { logLines.emplace_back(line); });
    StartEngine(kStartOfTest);
}

EngineTest::~EngineTest() {
    // The engine goes first, so that exceptions thrown while it shuts down are still counted
    // below.
    engine.reset();
    Log::SetObserver({});
    EXPECT_EQ(earlierExceptions_ + Log::ExceptionCount(), expectedExceptions);
    if (!HasFailure()) return;
    constexpr size_t kShownLines = 40;
    for (size_t i = logLines.size() - std::min(logLines.size(), kShownLines); i < logLines.size(); ++i) {
        fmt::print("log: {}\n", logLines[i]);
    }
}

void EngineTest::StartEngine(double now) {
    engine.emplace(EngineOptions{.dataDir = dataDir.Path(), .seed = 1, .now = now});
    Log::SetEnabled(false);
    Assets::Mount(ownAssets_.Path());
}

void EngineTest::RestartEngine() {
    const double now = Clock::Now();
    engine.reset();
    // Read after the old engine has gone and before the next one starts, so that its shutdown
    // counts too.
    earlierExceptions_ += Log::ExceptionCount();
    StartEngine(now);
}

void EngineTest::RunFrames(int count) {
    while (count-- > 0) engine->Step(kFrame);
}

void EngineTest::RunFor(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame, so one that already holds costs none. The default
    // of 60 seconds allows 3600 frames.
    for (long frames = std::lround(seconds / kFrame); frames > 0 && !condition(); --frames) RunFrames();
    return condition();
}

void EngineTest::AddAsset(const std::string& file, const std::string& bytes) {
    ownAssets_.Write(file, bytes);
    Assets::Mount(ownAssets_.Path());
}

Node* EngineTest::Build(const std::string& xml, Node* parent) {
    return Template::Parse({"Test", "Test.xml", xml})->Instantiate(parent);
}

bool EngineTest::WasLogged(std::string_view part) const {
    return std::ranges::any_of(logLines, [&](const std::string& line) { return line.find(part) != line.npos; });
}

}  // namespace twofold
