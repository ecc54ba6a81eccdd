/*
 * Plays a save in a child process, kills it at a random moment and tests what the next start finds
 * on the disk. KillOnce copies the save, PlayUntilKilled collects the reported progress, and
 * ProgressAtNextStart reads the progress of a fresh start on a second copy. Only when that differs
 * from the last report does ReportInReplay play the first copy again to learn what would have come
 * next. The save in options_ is carried from one trial to the next.
 */
#include "stress/KillTrial.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "client/core/Client.h"
#include "foundation/util/DateTime.h"
#include "stress/ChildProcess.h"
#include "stress/Monkey.h"
#include "stress/Progress.h"

namespace twofold {
namespace {

using Stopwatch = std::chrono::steady_clock;

// What ChildProcess::Wait gives for a SIGKILL: 128 + 9 = 137.
constexpr int kKilledExitCode = 128 + SIGKILL;
constexpr int kEndlessActions = 1'000'000;
constexpr int kMostReportsBeforeKill = 60;
// The kill follows a report by up to this share of the time that a start takes, which follows the machine's speed.
constexpr float kLongestDelayShare = 0.05f;
constexpr int kOneInSoManyWhileStarting = 6;

// Writes a line whenever a frame has changed the progress.
int PlayAndReport(const ApplicationOptions& options, int actions) {
    // Starts empty, so the first progress that is not empty is reported as well.
    std::string reported;
    const auto frame = [&](Engine& engine) {
        engine.Step(Driver::kFrame);
        if (!Client::IsInited()) return;
        std::string progress = DescribeProgress();
        if (progress != reported) fmt::print("{}\n", reported = std::move(progress));
    };
    // Clock shifts and restarts are off, so that seed, time and save alone decide the game and a
    // replay can repeat it. With 0 actions Play still makes its way to the campaign.
    Monkey(options, {.shiftsClock = false, .restarts = false, .frame = frame}).Play(actions);
    return 0;
}

ApplicationOptions CopySave(ApplicationOptions options, const std::string& suffix) {
    const std::string copy = options.engine.dataDir + suffix;
    // Removes the copy that an earlier trial left, whose files would otherwise mix with the new
    // ones.
    std::filesystem::remove_all(copy);
    std::filesystem::copy(options.engine.dataDir, copy, std::filesystem::copy_options::recursive);
    options.engine.dataDir = copy;
    return options;
}

std::string ProgressAtNextStart(const ApplicationOptions& options) {
    ChildProcess game([&] { return PlayAndReport(options, 0); });
    const std::optional<std::string> progress = game.ReadLine();
    // Empties the channel before the wait, so the process cannot get stuck on a full one.
    game.ReadRest();
    if (!progress || game.Wait() != 0) throw std::runtime_error("The game does not run again after a kill");
    return *progress;
}

// The same save, clock and dice give the same game, so playing it again tells what a killed one was about to report.
std::string ReportInReplay(const ApplicationOptions& options, size_t index) {
    ChildProcess game([&] { return PlayAndReport(options, kEndlessActions); });
    // Skips the reports that are already known: with an index of 3 the fourth line is returned.
    // The game is killed as `game` goes out of scope.
    for (; index > 0; --index) game.ReadLine();
    return game.ReadLine().value_or("");
}

}  // namespace

// The options must carry a seed, or value() throws.
KillTrial::KillTrial(ApplicationOptions options) : options_(std::move(options)), dice_(options_.engine.seed.value()) {}

KillMoment KillTrial::KillOnce() {
    options_.engine.seed = dice_.Bits();
    options_.engine.now = options_.engine.now.value() + dice_.Range(0, 2) * kSecondsPerDay;
    // Taken before the game runs, because a replay needs the files that the killed run began with.
    const ApplicationOptions before = CopySave(options_, ".before");

    const std::vector<std::string> reports = PlayUntilKilled();
    // On a copy, so that the next run also starts from the files as the kill left them.
    const std::string found = ProgressAtNextStart(CopySave(options_, ".after"));
    if (!reports.empty() && found == reports.back()) return KillMoment::Playing;

    const std::string next = ReportInReplay(before, reports.size());
    // With no reports, `next` is the first progress of the run, so the kill came during the start.
    // Otherwise it is the progress that was saved but not yet reported.
    if (found == next) return reports.empty() ? KillMoment::Starting : KillMoment::AfterCommit;
    const std::string& expected = reports.empty() ? next : reports.back();
    throw std::runtime_error(fmt::format("A kill changed the progress from {}to {}", WordsMissingFrom(found, expected),
                                         WordsMissingFrom(expected, found)));
}

std::vector<std::string> KillTrial::PlayUntilKilled() {
    // The first trial has no measured start to spread the kill over, so it waits for at least one
    // report.
    const bool whileStarting = startSeconds_ > 0 && dice_.Range(0, kOneInSoManyWhileStarting) == 0;
    const size_t awaited = whileStarting ? 0 : dice_.Range(1, kMostReportsBeforeKill);
    // After a start of 2 seconds, the kill follows a report by up to 0.1 seconds, or falls within
    // the 2 seconds when it is to hit the start.
    const float delayShare = dice_.Value() * (whileStarting ? 1 : kLongestDelayShare);

    std::vector<std::string> reports;
    const Stopwatch::time_point start = Stopwatch::now();
    ChildProcess game([&] { return PlayAndReport(options_, kEndlessActions); });
    const auto readReport = [&] {
        const std::optional<std::string> report = game.ReadLine();
        if (report) reports.push_back(*report);
        return report.has_value();
    };
    while (reports.size() < awaited && readReport()) {
        if (reports.size() == 1) startSeconds_ = std::chrono::duration<float>(Stopwatch::now() - start).count();
    }
    std::this_thread::sleep_for(std::chrono::duration<float>(delayShare * startSeconds_));
    game.Kill();
    // Any other code means that the game failed or finished by itself, so no kill was tested.
    if (game.Wait() != kKilledExitCode) throw std::runtime_error("The game ended before it was killed");
    // Lines written before the kill are still in the channel. Without them, an older report would
    // pass for the last one.
    while (readReport()) {
    }
    return reports;
}

}  // namespace twofold
