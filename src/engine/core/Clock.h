#pragma once

#include <cstdint>
#include <optional>

namespace twofold {

// The one source of time: frame times, scaled and unscaled, and the wall clock. `Engine` advances it.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;
    // A frame that took longer counts as this long in scaled time, so that a stall does not jolt the game.
    static constexpr float kLongestFrame = 1.0f / 3;

    static float Delta() { return delta_; }
    static float UnscaledDelta() { return unscaledDelta_; }
    // Seconds since the engine started.
    static double Time() { return time_; }
    static double UnscaledTime() { return unscaledTime_; }
    static int64_t Frame() { return frame_; }

    static float Scale() { return scale_; }
    static void SetScale(float scale) { scale_ = scale; }

    // The wall clock, in seconds since 1970 UTC.
    static double Now();
    // Replaces the system's wall clock by one that stands at `now` and moves with the frames.
    static void SetNow(double now) { simulatedNow_ = now; }

    static void Advance(float seconds);
    static void Reset();

private:
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline float scale_ = 1;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline int64_t frame_ = 0;
    static inline std::optional<double> simulatedNow_;
};

}  // namespace twofold
