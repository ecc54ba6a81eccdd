/*
 * Registers the measurements by name, prints their figures against limits, and supplies the clocks
 * and counters they measure with. A missed limit is remembered for the rest of the process.
 */
#include "bench/Bench.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <ctime>

#include "engine/storage/Files.h"

namespace twofold {
namespace {

// Measurements are added while static objects are being initialized, in no fixed order across
// files. A static inside the function exists by the first call.
std::map<std::string, Bench::Measurement>& Registered() {
    static std::map<std::string, Bench::Measurement> measurements;
    return measurements;
}

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

bool Bench::Add(std::string name, Measurement measurement) {
    // A name already taken keeps its first measurement, and the result is false.
    return Registered().emplace(std::move(name), measurement).second;
}

const std::map<std::string, Bench::Measurement>& Bench::Measurements() {
    return Registered();
}

void Bench::Figure(std::string_view what, double value, std::string_view unit, std::optional<double> atMost) {
    // Without a limit the figure counts as met.
    Print(what, value, unit, atMost ? fmt::format("at most {:.4g}", *atMost) : "", !atMost || value <= *atMost);
}

void Bench::FigureAtLeast(std::string_view what, double value, std::string_view unit, double atLeast) {
    Print(what, value, unit, fmt::format("at least {:.4g}", atLeast), value >= atLeast);
}

void Bench::Print(std::string_view what, double value, std::string_view unit, const std::string& limit, bool met) {
    constexpr double kShownWhole = 1000;
    // 0.01234 prints as 0.0123 and 1234.6 as 1235, which the first format would turn into
    // 1.23e+03.
    const std::string number =
        std::abs(value) < kShownWhole ? fmt::format("{:.3g}", value) : fmt::format("{:.0f}", value);
    fmt::print("  {:<56} {:>9} {:<4} {}\n", what, number, unit,
               limit.empty() ? "" : limit + (met ? ": met" : ": MISSED"));
    missed_ |= !met;
}

std::string Bench::NewFolder() {
    static int made = 0;
    const std::string folder = fmt::format("{}/{}", Scratch, ++made);
    Files::CreateFolder(folder);
    return folder;
}

double ProcessorMilliseconds(const std::function<void()>& work) {
    const double start = ThreadMilliseconds();
    work();
    return ThreadMilliseconds() - start;
}

double HeapKilobytes() {
    const auto heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted apart, so both numbers are needed.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

double Samples::Percentile(double percent) const {
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    // Rounds down to a measured value: of four, the median is index 1, from 0.5 * 3 = 1.5. There
    // must be at least one value.
    return sorted.at(static_cast<std::size_t>(percent / 100 * static_cast<double>(sorted.size() - 1)));
}

}  // namespace twofold
