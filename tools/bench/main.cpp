/*
 * Runs the chosen measurements one after another, each in a child process with a scratch folder of
 * its own, and passes their output on. The list of names doubles as the result: those that pass
 * are erased, and whatever is left has failed or missed a limit and makes the exit code 1.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <filesystem>

#include "bench/Bench.h"
#include "engine/scene/Engine.h"
#include "stress/ChildProcess.h"

using namespace twofold;

namespace {

// False when the measurement failed or missed a limit.
bool Run(const std::string& name) {
    fmt::print("{}\n", name);
    // Set before the child starts, so that the measurement finds its folder. The path is the same
    // for every name, so the folder must be removed before the next one begins.
    Bench::Scratch = std::filesystem::temp_directory_path() / fmt::format("twofold-bench-{}", getpid());
    if (!std::filesystem::create_directory(Bench::Scratch)) throw std::runtime_error(Bench::Scratch + " is in the way");
    // A missed limit is noted inside the child and reaches this process as exit code 1.
    ChildProcess measurement([&] {
        Bench::Measurements().at(name).run();
        return Bench::HasMissedALimit() ? 1 : 0;
    });
    while (const auto line = measurement.ReadLine()) {
        fmt::print("{}\n", *line);
        std::fflush(stdout);
    }
    const bool passed = measurement.Wait() == 0;
    std::filesystem::remove_all(Bench::Scratch);
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    Engine::TuneTheHeap();
    std::vector<std::string> names;
    bool withLongRuns = false;

    CLI::App cli("Measures Twofold Heroes, and fails when a figure misses its limit. See docs/bench.md.");
    cli.add_option("names", names, "What to run; without any, all but the long runs")
        ->check(CLI::IsMember(Bench::Measurements()));
    cli.add_flag("--long", withLongRuns, "Without names: the long runs too");
    cli.add_option("--seed", Bench::FirstSeed, "The first seed of the long runs")->capture_default_str();
    cli.add_option("--jobs", Bench::Jobs, "How many processes a long run may use at a time")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    CLI11_PARSE(cli, argc, argv);

    if (names.empty()) {
        for (const auto& [name, measurement] : Bench::Measurements()) {
            if (withLongRuns || !measurement.isLong) names.push_back(name);
        }
    }
    try {
        // Run is called once for each name, and true erases it.
        std::erase_if(names, Run);
    } catch (const std::exception& error) {
        fmt::print(stderr, "twofold-bench: {}\n", error.what());
        return 1;
    }
    if (!names.empty()) fmt::print("Failed or missed: {}\n", fmt::join(names, ", "));
    return names.empty() ? 0 : 1;
}
