#include <fmt/format.h>

#include <exception>

#include "bench/Bench.h"

// Runs the measurements named on the command line, or all of them.
int main(int argc, char** argv) {
    const auto& measurements = twofold::Bench::Measurements();
    std::vector<std::string> all;
    for (const auto& [name, measure] : measurements) all.push_back(name);

    try {
        for (const std::string& name : argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : all) {
            if (!measurements.contains(name)) {
                fmt::print(stderr, "Usage: twofold-bench [{}]...\n", fmt::join(all, " | "));
                return 2;
            }
            fmt::print("{}\n", name);
            measurements.at(name)();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
