#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

// The measurements that twofold-bench can run, and the way they print their figures. Each lives in a file of its own.
class Bench {
public:
    using Measurement = void (*)();

    static bool Add(std::string name, Measurement measurement);
    static const std::map<std::string, Measurement>& Measurements();

    // Prints one figure; with a limit, also whether it keeps within it.
    static void Figure(std::string_view what, double value, std::string_view unit, std::optional<double> limit = {});
};

// Timings of one piece of work that is done many times, in milliseconds.
class Samples {
public:
    void Time(const std::function<void()>& work);
    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }

private:
    std::vector<double> milliseconds_;
};

}  // namespace twofold

// Defines a measurement, which the command line can then name.
#define TWOFOLD_MEASUREMENT(Name)                                                                       \
    static void Measure##Name();                                                                        \
    [[maybe_unused]] static const bool k##Name##IsAdded = ::twofold::Bench::Add(#Name, &Measure##Name); \
    static void Measure##Name()
