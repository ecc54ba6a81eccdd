#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace twofold {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// A reading of calendar and clock, without a time zone.
struct DateTime {
    // The local reading at the engine's wall time.
    static DateTime Now();
    // The local reading at a Unix time.
    static DateTime LocalAt(int64_t unixSeconds);
    // The reading that lies this long after 1970-01-01 00:00:00, and the way back.
    static DateTime FromSeconds(int64_t seconds);
    int64_t ToSeconds() const;

    DateTime Date() const { return {Year, Month, Day}; }
    DateTime AddSeconds(int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
    // Sunday is 0.
    int DayOfWeek() const;
    // Runs of y, M, d, H, m and s in the format stand for the fields, as in "yyyy-MM-dd HH:mm:ss".
    std::string ToString(std::string_view format) const;

    auto operator<=>(const DateTime&) const = default;

    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

}  // namespace twofold
