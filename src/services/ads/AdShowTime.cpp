#include "services/ads/AdShowTime.h"

#include <algorithm>
#include <array>

namespace twofold {
namespace {

constexpr std::array kAllWeekDays = {1, 2, 3, 4, 5, 6, 0};
constexpr int kNotGiven = -1;

}  // namespace

AdShowTime::AdShowTime(const JArray& hideTime)
    : StartDay(hideTime.Get("0.0").OptInt(kNotGiven)),
      EndDay(hideTime.Get("0.1").OptInt(kNotGiven)),
      StartHour(hideTime.Get("1.0").OptInt(kNotGiven)),
      EndHour(hideTime.Get("1.1").OptInt(kNotGiven)) {}

bool AdShowTime::IsShow(const DateTime& now) const {
    const bool isHiddenDay = std::ranges::count(GetWeekDays(StartDay, EndDay), now.DayOfWeek()) > 0;
    return !(isHiddenDay && StartHour <= now.Hour && now.Hour < EndHour);
}

std::vector<int> AdShowTime::GetWeekDays(int startDay, int endDay) {
    const auto start = std::ranges::find(kAllWeekDays, startDay);
    const auto end = std::ranges::find(kAllWeekDays, endDay);
    if (start == kAllWeekDays.end() || end == kAllWeekDays.end()) return {};
    if (end >= start) return {start, end + 1};
    std::vector<int> days(kAllWeekDays.begin(), end + 1);
    days.insert(days.end(), start, kAllWeekDays.end());
    return days;
}

}  // namespace twofold
