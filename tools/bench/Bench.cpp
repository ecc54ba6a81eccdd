#include "bench/Bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace twofold {
namespace {

std::map<std::string, Bench::Measurement>& Registered() {
    static std::map<std::string, Bench::Measurement> measurements;
    return measurements;
}

}  // namespace

bool Bench::Add(std::string name, Measurement measurement) {
    return Registered().emplace(std::move(name), measurement).second;
}

const std::map<std::string, Bench::Measurement>& Bench::Measurements() {
    return Registered();
}

void Bench::Figure(std::string_view what, double value, std::string_view unit, std::optional<double> limit) {
    const std::string verdict = limit ? fmt::format("at most {}: {}", *limit, value <= *limit ? "met" : "MISSED") : "";
    fmt::print("  {:<52} {:>9.4g} {:<6} {}\n", what, value, unit, verdict);
    std::fflush(stdout);
}

void Samples::Time(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    milliseconds_.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

double Samples::Percentile(double percent) const {
    std::vector<double> sorted = milliseconds_;
    std::ranges::sort(sorted);
    return sorted.at(static_cast<std::size_t>(percent / 100 * static_cast<double>(sorted.size() - 1)));
}

}  // namespace twofold
