/*
 * Decides whether ads may show at a given moment by testing its weekday and hour against a window
 * read from JSON. Numbers missing from the JSON become -1, which GetWeekDays finds in no week, so
 * an incomplete pair of days hides nothing.
 */
#include "services/ads/AdShowTime.h"

#include <algorithm>
#include <array>

namespace twofold {
namespace {

constexpr std::array kAllWeekDays = {1, 2, 3, 4, 5, 6, 0};
constexpr int kNotGiven = -1;

int NumberAt(const JArray& pairs, int pair, int place) {
    const JArray numbers = pair < pairs.Count() ? pairs[pair].OptArray() : JArray();
    return place < numbers.Count() ? numbers[place].OptInt(kNotGiven) : kNotGiven;
}

}  // namespace

AdShowTime::AdShowTime(const JArray& hideTime)
    : StartDay(NumberAt(hideTime, 0, 0)),
      EndDay(NumberAt(hideTime, 0, 1)),
      StartHour(NumberAt(hideTime, 1, 0)),
      EndHour(NumberAt(hideTime, 1, 1)) {}

bool AdShowTime::IsShow(const DateTime& now) const {
    const bool isHiddenDay = std::ranges::count(GetWeekDays(StartDay, EndDay), now.DayOfWeek()) > 0;
    // The end hour is exclusive: 9 and 12 hide from 9:00 to 11:59.
    return !(isHiddenDay && StartHour <= now.Hour && now.Hour < EndHour);
}

std::vector<int> AdShowTime::GetWeekDays(int startDay, int endDay) {
    const auto start = std::ranges::find(kAllWeekDays, startDay);
    const auto end = std::ranges::find(kAllWeekDays, endDay);
    if (start == kAllWeekDays.end() || end == kAllWeekDays.end()) return {};
    if (end >= start) return {start, end + 1};
    // Handles a window that wraps. From 6 to 1, Saturday to Monday, the head of the week gives 1
    // and the tail 6 and 0.
    std::vector<int> days(kAllWeekDays.begin(), end + 1);
    days.insert(days.end(), start, kAllWeekDays.end());
    return days;
}

}  // namespace twofold
