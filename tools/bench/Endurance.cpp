/*
 * Puts the game through long random play and through repeated kills, one child process for each
 * seed. RunSeeds prepares a folder for each seed, starts the runs side by side and gathers what
 * they print into one set of lines. Those lines and the exit codes are all that a run reports, so
 * both tests get their figures by counting equal lines. A run that ends with another code than 0
 * is counted as failed, and the rest go on.
 */
#include <fmt/ranges.h>

#include <list>

#include "bench/Bench.h"
#include "engine/storage/Files.h"
#include "stress/ChildProcess.h"
#include "stress/KillTrial.h"
#include "stress/Monkey.h"
#include "stress/PreparedSave.h"

namespace twofold {
namespace {

// A new game; a rich one; one that meets its tutorials late; a poor team that loses; the end of the campaign.
const std::optional<PreparedSave> kStarts[] = {
    std::nullopt,
    PreparedSave{},
    PreparedSave{.heroLevel = 9, .mapLevel = 1003, .tutorialsOver = false},
    PreparedSave{.heroLevel = 4, .mapLevel = 1019, .items = 3, .coin = 0, .riches = 0},
    PreparedSave{.heroLevel = 49, .mapLevel = 1199, .items = 300, .coin = 1e15, .riches = 2'147'483'000},
};

// Shows the buttons that the shipped settings hide. With no service behind them, they lead down their roads of failure.
constexpr const char* kEveryFeature = R"({"HostConfig": {
    "SupportIAP": true, "SupportPay": true, "SupportQuit": true, "SupportShare": true, "SupportFeedback": true,
    "SupportUserCenter": true, "SupportCDKey": true, "SupportMoreGame": true, "SupportQRCode": true}})";

// Even seeds get every feature, and the seed modulo 5 picks the start. As 2 and 5 share no factor,
// ten seeds in a row meet each pairing once. Seed 7 keeps the shipped settings and takes start 2,
// the one with late tutorials.
ApplicationOptions PrepareRun(const std::string& folder, uint64_t seed) {
    ApplicationOptions options = RepeatableRun(folder, seed);
    if (seed % 2 == 0) {
        options.settingsFile = folder + ".json";
        Files::Write(options.settingsFile, kEveryFeature);
    }
    if (const auto& start = kStarts[seed % std::size(kStarts)]) start->Write(options);
    return options;
}

// What the runs of several seeds have told, by their lines of output.
struct Findings {
    // Keeps duplicates, because the number of equal lines is the result.
    std::multiset<std::string> lines;
    int failedSeeds = 0;
};

Findings RunSeeds(int count, void (*run)(const ApplicationOptions&)) {
    Findings findings;
    std::list<std::pair<uint64_t, ChildProcess>> running;
    // Waits for the oldest run even when a younger one has ended before it. The lines of a failed
    // run are kept too. Wait is asked again for the message, so it must go on giving the same
    // code.
    const auto finishOldest = [&] {
        auto& [seed, process] = running.front();
        while (const auto line = process.ReadLine()) findings.lines.insert(*line);
        if (process.Wait() != 0) {
            fmt::print("  seed {} failed with exit code {}\n", seed, process.Wait());
            ++findings.failedSeeds;
        }
        running.pop_front();
    };
    for (uint64_t seed = Bench::FirstSeed; seed < Bench::FirstSeed + count; ++seed) {
        // Keeps at most Jobs runs alive: with 4, the fifth seed starts once the first has ended.
        // Jobs must be at least 1, or this would take the front of an empty list.
        if (std::ssize(running) == Bench::Jobs) finishOldest();
        const std::string folder = Bench::NewFolder();
        running.emplace_back(seed, [&] {
            run(PrepareRun(folder, seed));
            return 0;
        });
    }
    while (!running.empty()) finishOldest();
    return findings;
}

}  // namespace

// Meant for the build with the sanitizers.
TWOFOLD_LONG_RUN(Monkey) {
    constexpr int kSeeds = 20;
    constexpr int kActionsPerSeed = 5000;
    constexpr int kDrawsEvery = 25;

    const Findings findings = RunSeeds(kSeeds, [](const ApplicationOptions& options) {
        Monkey monkey(options, {.drawsEvery = kDrawsEvery});
        monkey.Play(kActionsPerSeed);
        // Printed after Play has returned, so a seed whose Play throws adds no places.
        fmt::print("{}\n", fmt::join(monkey.Visited(), "\n"));
    });
    Bench::Figure("actions in the runs that ended well", (kSeeds - findings.failedSeeds) * kActionsPerSeed, "");
    Bench::Figure(fmt::format("of {} seeds, failed", kSeeds), findings.failedSeeds, "", 0);
    // The set gives each place once and in order, while the count comes from the lines of all
    // seeds.
    for (const std::string& place : std::set(findings.lines.begin(), findings.lines.end())) {
        Bench::Figure("seeds that reached " + place, findings.lines.count(place), "");
    }
}

TWOFOLD_LONG_RUN(Kills) {
    constexpr int kSeeds = 10;
    constexpr int kKillsPerSeed = 20;

    const Findings findings = RunSeeds(kSeeds, [](const ApplicationOptions& options) {
        KillTrial trial(options);
        for (int kill = 0; kill < kKillsPerSeed; ++kill) fmt::print("{}\n", static_cast<int>(trial.KillOnce()));
    });
    // The moments were printed as numbers, so they must be looked up as the same text.
    const auto count = [&](KillMoment moment) {
        return findings.lines.count(std::to_string(static_cast<int>(moment)));
    };
    Bench::Figure("kills that lost and doubled nothing", findings.lines.size(), "");
    Bench::Figure("of those, while starting", count(KillMoment::Starting), "");
    Bench::Figure("of those, just after a frame's commit", count(KillMoment::AfterCommit), "");
    Bench::Figure(fmt::format("of {} saves, failed", kSeeds), findings.failedSeeds, "", 0);
}

}  // namespace twofold
