#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "bench/Bench.h"
#include "engine/assets/Assets.h"
#include "stress/ChildProcess.h"
#include "stress/PreparedSave.h"

namespace twofold {
namespace {

constexpr int kStarts = 9;
// A window opened soon after another has closed waits in SDL_Init while the display server lets the old one go, and
// the sooner a program reaches the server, the more of that wait it pays. Each start therefore begins on a display that
// has long finished with the one before.
constexpr std::chrono::milliseconds kPause{600};

void AwaitLine(ChildProcess& program, const std::string& awaited) {
    while (const auto line = program.ReadLine()) {
        if (*line == awaited) return;
    }
    throw std::runtime_error("A program ended before it was " + awaited);
}

// Kills the program, waits until it is gone, and then a while longer.
void End(ChildProcess& program) {
    program.Kill();
    program.Wait();
    std::this_thread::sleep_for(kPause);
}

double MillisecondsUntil(const std::string& line, const std::vector<std::string>& command) {
    const auto start = std::chrono::steady_clock::now();
    ChildProcess program(command);
    AwaitLine(program, line);
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    End(program);
    return milliseconds;
}

double PeakMebibytes(const std::vector<std::string>& command) {
    ChildProcess program(command);
    AwaitLine(program, "played");
    std::ifstream status(fmt::format("/proc/{}/status", program.Id()));
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) {
            End(program);
            return kilobytes / 1024;
        }
    }
    throw std::runtime_error("The system does not tell a process's peak memory");
}

}  // namespace

// Real processes with real windows, from their creation, by the time that passes. The two take turns, so that both
// meet the same load, and each starts a while after the one before has gone.
TWOFOLD_MEASUREMENT(StartUp) {
    // Without one the graphics driver piles up frames that nobody waits for, and their memory would be counted.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        fmt::print("  not measured: it needs a display, which xvfb-run can supply\n");
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);

    const std::string folder = Bench::NewFolder();
    PreparedSave{}.Write(RepeatableRun(folder, 1));
    const std::vector<std::string> bare{ProgramDir() + "/twofold-bench-bare"};
    const std::vector<std::string> game{ProgramDir() + "/twofold-bench-game", folder};

    Samples bareStart;
    Samples gameStart;
    Samples gameDrawn;
    std::this_thread::sleep_for(kPause);
    for (int start = 0; start < kStarts; ++start) {
        bareStart.Add(MillisecondsUntil("started", bare));
        gameStart.Add(MillisecondsUntil("started", game));
        gameDrawn.Add(MillisecondsUntil("drawn", game));
    }
    Bench::Figure("a bare window shows its first frame, median", bareStart.Median(), "ms");
    Bench::Figure("the game has built its board, median", gameStart.Median(), "ms");
    Bench::Figure("and has drawn it, median", gameDrawn.Median(), "ms");
    Bench::Figure("the board built, against the bare window", gameStart.Median() / bareStart.Median(), "x");
    Bench::Figure("and drawn, against the bare window", gameDrawn.Median() / bareStart.Median(), "x", 1.8);

    const double barePeak = PeakMebibytes(bare);
    Bench::Figure("peak memory of the bare window", barePeak, "MiB");
    Bench::Figure("peak memory of the game, above that", PeakMebibytes(game) - barePeak, "MiB", 48);
}

}  // namespace twofold
