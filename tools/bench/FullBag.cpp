#include <chrono>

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
constexpr int kRounds = 5;

struct StartTimes {
    double processor;
    double clock;
};

// The clock also counts the records that are read on the other cores.
StartTimes MillisecondsToStart(const ApplicationOptions& options) {
    std::optional<PreparedGame> game;
    const auto start = std::chrono::steady_clock::now();
    const double processor = ProcessorMilliseconds([&] { game.emplace(options); });
    return {processor, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()};
}

// Each of these is the longest frame that follows the tap.
struct Taps {
    Samples loot;
    Samples bag;
    Samples sale;
};

void OpenAndSell(const ApplicationOptions& options, Taps& taps) {
    PreparedGame game(options);
    game.ClearBoard();
    Renderer renderer;
    renderer.Prepare();
    Samples frames;
    game.SetFrame([&](Engine& engine) { frames.Add(DrawnFrame(engine, renderer)); });
    const auto tap = [&](const std::string& path) {
        frames = {};
        game.Tap(path);
        // Long enough for the next commit, which tidies up after a large one.
        game.Wait(10);
        return frames.Most();
    };

    taps.loot.Add(tap("LeftPage/Bag"));
    game.ClearBoard();
    taps.bag.Add(tap("BottomButtons/PageButton (1)"));
    tap(fmt::format("BagPage/Tabs/Grade{}", kGrade));
    tap("BagPage/Bottom/Sell");
    taps.sale.Add(tap("Confirm"));
    if (!Client::Ins()->Bag->Bags().empty()) throw std::runtime_error("The items were not sold");
}

}  // namespace

TWOFOLD_MEASUREMENT(FullBag) {
    Samples addedToStart;
    Samples addedByClock;
    Taps taps;
    for (int round = 0; round < kRounds; ++round) {
        const ApplicationOptions full = Prepare({.items = kItems, .itemGrade = kGrade});
        const StartTimes withItems = MillisecondsToStart(full);
        const StartTimes without = MillisecondsToStart(Prepare({.items = 0}));
        addedToStart.Add(withItems.processor - without.processor);
        addedByClock.Add(withItems.clock - without.clock);
        OpenAndSell(full, taps);
    }
    Bench::Figure("10,000 items add to the start, median", addedToStart.Median(), "ms", 300);
    Bench::Figure("the same by the clock", addedByClock.Median(), "ms", 300);
    Bench::Figure("opening the list of loot, median", taps.loot.Median(), "ms", 50);
    Bench::Figure("opening the bag, median", taps.bag.Median(), "ms", 50);
    Bench::Figure("selling them all, with the save, median", taps.sale.Median(), "ms", 50);
}

}  // namespace twofold
