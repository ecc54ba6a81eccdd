#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

// The measurements that twofold-bench can run, and the way they print their figures. Each runs in a process of its own.
class Bench {
public:
    struct Measurement {
        void (*run)();
        // It takes minutes, and runs only when asked for.
        bool isLong;
    };

    static bool Add(std::string name, Measurement measurement);
    static const std::map<std::string, Measurement>& Measurements();

    // These print one figure and, given a limit, whether it keeps to it.
    static void Figure(std::string_view what, double value, std::string_view unit, std::optional<double> atMost = {});
    static void FigureAtLeast(std::string_view what, double value, std::string_view unit, double atLeast);
    static bool HasMissedALimit() { return missed_; }

    // A new, empty folder for a save. It is removed after the measurement.
    static std::string NewFolder();

    // From the command line: where the long runs' seeds start, and how many processes one may use at a time.
    static inline uint64_t FirstSeed = 1;
    static inline int Jobs = 3;
    // Holds the folders of `NewFolder`.
    static inline std::string Scratch;

private:
    static void Print(std::string_view what, double value, std::string_view unit, const std::string& limit, bool met);

    static inline bool missed_ = false;
};

// The processor time that this thread spends on the work, in milliseconds. Unlike the time that passes, it hardly
// depends on what else the machine is doing.
double ProcessorMilliseconds(const std::function<void()>& work);

double HeapKilobytes();

// The values of one figure that is measured many times.
class Samples {
public:
    void Add(double value) { values_.push_back(value); }
    void Time(const std::function<void()>& work) { Add(ProcessorMilliseconds(work)); }
    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }
    double Most() const { return Percentile(100); }

private:
    std::vector<double> values_;
};

}  // namespace twofold

#define TWOFOLD_ADD_MEASUREMENT(Name, isLong)                                                                     \
    static void Measure##Name();                                                                                  \
    [[maybe_unused]] static const bool k##Name##IsAdded = ::twofold::Bench::Add(#Name, {&Measure##Name, isLong}); \
    static void Measure##Name()

// These define a measurement, which the command line can then name.
#define TWOFOLD_MEASUREMENT(Name) TWOFOLD_ADD_MEASUREMENT(Name, false)
#define TWOFOLD_LONG_RUN(Name) TWOFOLD_ADD_MEASUREMENT(Name, true)
