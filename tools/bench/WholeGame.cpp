#include "bench/Bench.h"
#include "bench/PreparedGame.h"
#include "client/compose/ComposeModule.h"
#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "foundation/util/DateTime.h"
#include "stress/Monkey.h"

namespace twofold {
namespace {

constexpr int kMinutesPerHour = 60;

// Five heroes with all their skills against full waves, and money for all that the automatic buyer wants.
constexpr PreparedSave kBusySave{.heroLevel = 15, .mapLevel = 1043, .coin = 1e30};

// The game with its merge page open and merging by itself.
class BusyGame : public PreparedGame {
public:
    BusyGame() : PreparedGame(Prepare(kBusySave)) {
        ClearBoard();
        Tap("BottomButtons/PageButton (2)");
    }

    void PlayMinutes(int minutes) {
        for (; minutes > 0; --minutes) {
            Client::Ins()->Compose->AddComposeTime(1);
            Wait(kSecondsPerMinute);
            // The driver would otherwise keep the lines, and they would count as the game's memory.
            TakeLog();
        }
        if (Log::ExceptionCount() > 0 || !TopDialogName().empty()) throw std::runtime_error("The game was disturbed");
    }
};

}  // namespace

// The first hour loads the maps and fills the pools; the eight after it should add nothing.
TWOFOLD_MEASUREMENT(EightHours) {
    constexpr int kMinutes = 8 * kMinutesPerHour;
    BusyGame game;
    game.PlayMinutes(kMinutesPerHour);

    const double nodes = Stage::Get().NodeCount();
    const double heap = HeapKilobytes();
    const double milliseconds = ProcessorMilliseconds([&] { game.PlayMinutes(kMinutes); });

    Bench::FigureAtLeast("five heroes, automatic merging, undrawn: times real time",
                         kMinutes * kSecondsPerMinute * 1000 / milliseconds, "", 300);
    Bench::Figure("nodes before", nodes, "");
    Bench::Figure("nodes added in eight hours", Stage::Get().NodeCount() - nodes, "", nodes / 20);
    Bench::Figure("heap before", heap, "KiB");
    Bench::Figure("heap added in eight hours", HeapKilobytes() - heap, "KiB", heap / 50);
}

// A minute from a cold start, so the pictures that it makes are counted, with every boost running.
TWOFOLD_MEASUREMENT(BusiestBoard) {
    BusyGame game;
    GameModule& boosts = *Client::Ins()->Game;
    boosts.AddSpeedTime(1);
    boosts.AddCoinTime(1);
    boosts.AddDropTime(1);

    Renderer renderer;
    Samples own;
    Samples drawCalls;
    Samples quads;
    game.SetFrame([&](Engine& engine) {
        own.Add(DrawnFrame(engine, renderer));
        renderer.Present();
        drawCalls.Add(renderer.DrawCalls());
        quads.Add(renderer.Polygons());
    });
    game.PlayMinutes(1);

    Bench::Figure("our time a frame, median", own.Median(), "ms", 0.3);
    Bench::Figure("our time a frame, 99th percentile", own.Percentile(99), "ms", 1.5);
    Bench::Figure("draw calls, most", drawCalls.Most(), "", 30);
    Bench::Figure("quads, most", quads.Most(), "");
}

// The monkey finds the dialogs and the fight boards. Each counts with the longest frame of its first opening, when its
// template is read and its pictures are made; a fight board also loads its map and its music. A frame longer than a
// phone's would be one that the player sees dropped.
TWOFOLD_MEASUREMENT(Dialogs) {
    constexpr int kActions = 6000;
    constexpr int kOpeningFrames = 20;
    constexpr double kLimit = 8;

    Renderer renderer;
    std::map<std::string, double> longestFrames;
    std::string opening;
    int framesLeft = 0;
    const auto frame = [&](Engine& engine) {
        const double milliseconds = DrawnFrame(engine, renderer);
        // Showing every frame would take minutes without a graphics card; the first ones let its driver compile its
        // shaders.
        if (Clock::Frame() < kOpeningFrames) renderer.Present();
        const std::string dialog = TopDialogName();
        if (!dialog.empty() && longestFrames.emplace(dialog, 0).second) {
            opening = dialog;
            framesLeft = kOpeningFrames;
        }
        if (dialog == opening && framesLeft-- > 0)
            longestFrames[dialog] = std::max(longestFrames[dialog], milliseconds);
    };
    Monkey(Prepare({}), {.restarts = false, .frame = frame}).Play(kActions);

    double slowest = 0;
    for (const auto& [dialog, milliseconds] : longestFrames) {
        Bench::Figure(dialog, milliseconds, "ms");
        slowest = std::max(slowest, milliseconds);
    }
    Bench::Figure("the slowest of them", slowest, "ms", kLimit);
}

}  // namespace twofold
