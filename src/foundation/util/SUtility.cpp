/*
 * Provides local-time stamps and short texts for amounts and countdowns. The stamp functions all
 * go through LocalEpoch, so converting to a stamp and back yields the same reading as long as the
 * time zone stays the same.
 */
#include "foundation/util/SUtility.h"

#include <cmath>

#include "foundation/localization/Format.h"

namespace twofold::SUtility {
namespace {

struct Magnitude {
    double threshold;
    const char* suffix;
};

// Must stay in descending order, since the first threshold reached is the one used.
constexpr Magnitude kMagnitudes[] = {{1e26, "AE"}, {1e24, "AD"}, {1e21, "AC"}, {1e18, "AB"}, {1e15, "AA"},
                                     {1e12, "T"},  {1e9, "B"},   {1e6, "M"},   {1e3, "K"}};

int64_t LocalEpoch() {
    // In a zone that stood at UTC+8 in 1970 this is 28800, so stamp 0 reads 08:00 there.
    return DateTime::LocalAt(0).ToSeconds();
}

double RoundHalfToEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Under the default rounding mode ties go to the even digit: 1.125 with 2 decimals becomes
    // 112.5, then 112, then 1.12.
    return std::nearbyint(value * scale) / scale;
}

}  // namespace

int64_t Stamp_TimeToStamp(const DateTime& localTime) {
    return localTime.ToSeconds() - LocalEpoch();
}
DateTime Stamp_StampToTime(int64_t stamp) {
    return DateTime::FromSeconds(LocalEpoch() + stamp);
}
int64_t Stamp_NowDateTime() {
    return Stamp_TimeToStamp(DateTime::Now());
}
int64_t Stamp_Today_00_00_00() {
    return Stamp_Date_00_00_00(DateTime::Now());
}
int64_t Stamp_Today_23_59_59() {
    return Stamp_Date_23_59_59(DateTime::Now());
}
int64_t Stamp_Date_00_00_00(const DateTime& date) {
    return Stamp_TimeToStamp(date.Date());
}
int64_t Stamp_Date_23_59_59(const DateTime& date) {
    return Stamp_Date_00_00_00(date) + kSecondsPerDay - 1;
}

std::string Kit_FormatBigNum(double num, int fixNum) {
    for (const auto& [threshold, suffix] : kMagnitudes) {
        if (num >= threshold) return ToText(RoundHalfToEven(num / threshold, fixNum)) + suffix;
    }
    return ToText(RoundHalfToEven(num, 0));
}

std::string Kit_NumToTime(float seconds) {
    if (seconds == 0) return "";
    // The fraction is dropped, so 0.5 gives "00:00" and not the empty text. 3725 leaves 125
    // seconds past the hour, hence "02:05", and becomes "01:02:05".
    const auto whole = static_cast<int64_t>(seconds);
    const std::string clock =
        Format("{0:00}:{1:00}", whole % kSecondsPerHour / kSecondsPerMinute, whole % kSecondsPerMinute);
    return whole < kSecondsPerHour ? clock : Format("{0:00}:{1}", whole / kSecondsPerHour, clock);
}

}  // namespace twofold::SUtility
