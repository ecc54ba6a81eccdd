#include "bench/Bench.h"
#include "bench/PreparedGame.h"
#include "client/core/Client.h"
#include "client/equip/BagModule.h"
#include "engine/render/Renderer.h"

namespace twofold {
namespace {

constexpr int kItems = 10'000;
// The grade with the longest records. That all are of one grade makes its sale as large as can be.
constexpr int kGrade = 4;
constexpr int kStarts = 5;

double MillisecondsToStart(const ApplicationOptions& options) {
    Samples starts;
    for (int start = 0; start < kStarts; ++start) {
        std::optional<PreparedGame> game;
        starts.Time([&] { game.emplace(options); });
    }
    return starts.Median();
}

}  // namespace

TWOFOLD_MEASUREMENT(FullBag) {
    const ApplicationOptions empty = Prepare({.items = 0});
    const ApplicationOptions full = Prepare({.items = kItems, .itemGrade = kGrade});
    Bench::Figure("10,000 items add to the start", MillisecondsToStart(full) - MillisecondsToStart(empty), "ms", 300);

    PreparedGame game(full);
    game.ClearBoard();
    Renderer renderer;
    renderer.Prepare();
    Samples frames;
    game.SetFrame([&](Engine& engine) { frames.Add(DrawnFrame(engine, renderer)); });
    const auto longestFrameAfterTap = [&](const std::string& path) {
        frames = {};
        game.Tap(path);
        // Long enough for the next commit, which tidies up after a large one.
        game.Wait(10);
        return frames.Most();
    };

    Bench::Figure("opening the list of loot", longestFrameAfterTap("LeftPage/Bag"), "ms", 50);
    game.ClearBoard();
    Bench::Figure("opening the bag", longestFrameAfterTap("BottomButtons/PageButton (1)"), "ms", 50);
    longestFrameAfterTap(fmt::format("BagPage/Tabs/Grade{}", kGrade));
    longestFrameAfterTap("BagPage/Bottom/Sell");
    Bench::Figure("selling them all, with the save", longestFrameAfterTap("Confirm"), "ms", 50);
    if (!Client::Ins()->Bag->Bags().empty()) throw std::runtime_error("The items were not sold");
}

}  // namespace twofold
