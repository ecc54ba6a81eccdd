/*
 * Runs the whole game for a test and reaches its screen by node paths. Opening builds the driver
 * from `options`, launching plays on to the board, and ending the game checks its log and carries
 * the clock over to the next opening. `game` is the state they share: it is empty before an
 * opening and after a kill, so a test can restart on the same save.
 */
#include "support/scenarios/ScenarioTest.h"

#include <gmock/gmock.h>

#include "drive/Launch.h"
#include "drive/ScreenSurvey.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/GraphicOrder.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Text.h"
#include "screens/widgets/CoinDiamond.h"
#include "support/scenarios/ButtonLabels.h"

namespace twofold {
namespace {

// 2024-03-15 12:00 UTC.
constexpr double kFirstDay = 1710504000;
// Long enough for a dialog to drop in or a page to slide up.
constexpr double kSettleSeconds = 0.5;

}  // namespace

ScenarioTest::ScenarioTest() {
    // Each test starts from the same seed and moment, whatever the machine's clock says.
    options.engine = {.dataDir = dataDir.Path(), .seed = 1, .now = kFirstDay};
    if (const char* size = std::getenv("TWOFOLD_SIZE")) options.screenSize = ParseScreenSize(size);
}

ScenarioTest::~ScenarioTest() {
    // A test that has already quit leaves `game` empty, and `Kill` reads through it.
    if (game) Kill();
}

void ScenarioTest::Open() {
    game.emplace(options, language);
    Log::SetEnabled(false);
}

void ScenarioTest::Launch() {
    if (!game) Open();
    PlayUntilBoard(*game);
}

void ScenarioTest::LaunchPastTutorials() {
    if (!game) Open();
    EndTutorials();
    Launch();
    game->Wait(kSettleSeconds);
    if (IsShown("OffLineRewardDialog(Clone)")) game->Back();
}

void ScenarioTest::Quit() {
    game->Quit();
    Kill();
}

void ScenarioTest::Kill() {
    // These are EXPECTs so that a failure still reaches the end, where the clock is kept and the
    // game is closed.
    EXPECT_THAT(Log::MissingNames(), ::testing::IsEmpty());
    EXPECT_EQ(Log::ExceptionCount(), 0);
    if (HasFailure()) {
        constexpr size_t kShownLines = 30;
        const std::vector<std::string> lines = game->TakeLog();
        for (size_t i = 0; i < lines.size(); ++i) {
            // Of 100 lines this prints those from index 70 on, and earlier ones only if they are
            // exceptions. Adding to `i` instead of subtracting from the size keeps a log shorter
            // than 30 lines from wrapping below zero.
            if (i + kShownLines >= lines.size() || lines[i].starts_with("[Exception]"))
                fmt::print("log: {}\n", lines[i]);
        }
    }
    // The next `Open` goes on from the time this game reached, not from the first day again.
    options.engine.now = Clock::Now();
    game.reset();
}

void ScenarioTest::Tap(const std::string& path) {
    const Node& node = game->Require(path);
    // The touch is tested at the node's center before it is sent, so a covered button fails here
    // with the name of its cover.
    if (const Vec2 center = ScreenCenterOf(node); !TapReaches(center, node)) {
        const Node* cover = HitTest(center);
        throw std::runtime_error("A tap on " + path + " would land on " + (cover ? cover->Path() : "nothing"));
    }
    game->Tap(path);
    game->Wait(kSettleSeconds);
}

bool ScenarioTest::IsShown(const std::string& path) const {
    return Scenes::Find(path) != nullptr;
}

std::string ScenarioTest::TextOf(const std::string& path) const {
    const Text* label = game->Require(path).GetComponentInChildren<Text>();
    if (!label) throw std::runtime_error("No label at " + path);
    return label->GetText();
}

void ScenarioTest::ExpectNoTextSpills() const {
    for (const SurveyedNode& entry : SurveyScreen()) {
        EXPECT_FALSE(entry.overflow) << entry.node->Path() << " (" << language << "): " << entry.text;
    }
}

void ScenarioTest::Shot(const std::string& name) {
    if (const char* folder = std::getenv("TWOFOLD_SHOTS")) game->Shot(fmt::format("{}/{}.png", folder, name));
}

void ScenarioTest::ExpectFlightsPassUnder(const std::string& path) {
    const Node& reading = game->Require(path);
    CoinDiamond* wallet = CoinDiamond::Ins();
    ASSERT_TRUE(wallet && wallet->IsLive());
    wallet->GetCurrencyEff(reading.WorldRect().Center(), CurrencyType::Coin, 3, 4);
    // Climbs from the node itself to the root, so a graphic counts at any depth below its holder.
    const auto isIn = [](const Node* node, const auto& isHolder) {
        for (; node; node = node->Parent()) {
            if (isHolder(*node)) return true;
        }
        return false;
    };
    std::vector<PlacedGraphic> drawn;
    CollectDrawables(drawn);
    std::optional<std::size_t> firstRead, lastCoin;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Node* node = drawn[i].drawable->GetNode();
        if (!firstRead && isIn(node, [&](const Node& holder) { return &holder == &reading; })) firstRead = i;
        if (isIn(node, [](const Node& holder) { return holder.Name() == "Eff_Coin(Clone)"; })) lastCoin = i;
    }
    ASSERT_TRUE(firstRead && lastCoin);
    // Graphics later in the list lie on top. With coins at 4 and 6 and the reading at 9 and 10, 6
    // < 9 passes; a coin at 12 would fail.
    EXPECT_LT(*lastCoin, *firstRead) << "a coin flies over " << path;
}

void ScenarioTest::ExpectLabelsClearTheirButtons() const {
    EXPECT_THAT(LabelsOnButtonEdges(), ::testing::IsEmpty()) << language;
}

void ScenarioTest::Inspect(const std::string& name) {
    ExpectNoTextSpills();
    ExpectLabelsClearTheirButtons();
    Shot(name + "-" + language);
}

}  // namespace twofold
