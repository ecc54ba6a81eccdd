/*
 * Converts between calendar readings and seconds, and writes readings as text. Only LocalAt, and
 * Now through it, consults the time zone. The other conversions treat the reading as if it were
 * UTC, which makes them plain calendar arithmetic without daylight-saving jumps.
 */
#include "foundation/util/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "foundation/util/TimeUtil.h"

namespace twofold {
namespace {

constexpr int kTmFirstYear = 1900;
constexpr int kYearsPerCentury = 100;

DateTime FromTm(const std::tm& time) {
    // A tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {time.tm_year + kTmFirstYear, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

std::tm UtcTm(std::time_t seconds) {
    std::tm time{};
    gmtime_r(&seconds, &time);
    return time;
}

}  // namespace

DateTime DateTime::Now() {
    return LocalAt(TimeUtil::Timestamp());
}

DateTime DateTime::LocalAt(int64_t unixSeconds) {
    const std::time_t seconds = unixSeconds;
    std::tm time{};
    localtime_r(&seconds, &time);
    return FromTm(time);
}

DateTime DateTime::FromSeconds(int64_t seconds) {
    return FromTm(UtcTm(seconds));
}

int64_t DateTime::ToSeconds() const {
    std::tm time{};
    time.tm_year = Year - kTmFirstYear;
    time.tm_mon = Month - 1;
    time.tm_mday = Day;
    time.tm_hour = Hour;
    time.tm_min = Minute;
    time.tm_sec = Second;
    // timegm carries fields that are out of range into the next larger one, so month 13 counts as
    // January of the following year.
    return timegm(&time);
}

int DateTime::DayOfWeek() const {
    return UtcTm(ToSeconds()).tm_wday;
}

std::string DateTime::ToString(std::string_view format) const {
    constexpr std::string_view kLetters = "yMdHms";
    std::string text;
    while (!format.empty()) {
        // A run that reaches the end of the format finds no other character, and the minimum turns
        // that npos into the remaining length.
        const size_t run = std::min(format.find_first_not_of(format.front()), format.size());
        // The order must match kLetters, whose index picks the field. The run length is the
        // minimum width, padded with zeros: for 2024, "yyyy" gives 2024 and "yy" gives 24.
        const int fields[] = {run > 2 ? Year : Year % kYearsPerCentury, Month, Day, Hour, Minute, Second};
        const size_t field = kLetters.find(format.front());
        text += field == std::string_view::npos ? std::string(format.substr(0, run))
                                                : fmt::format("{:0{}}", fields[field], run);
        format.remove_prefix(run);
    }
    return text;
}

}  // namespace twofold
