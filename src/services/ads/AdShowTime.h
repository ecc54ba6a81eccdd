#pragma once

#include <vector>

#include "foundation/json/JCollection.h"
#include "foundation/util/DateTime.h"

namespace twofold {

// The weekly window in which the maker's own ads are hidden. Days count from Sunday, 0.
struct AdShowTime {
    // Reads [[StartDay, EndDay], [StartHour, EndHour]]; anything else hides nothing.
    explicit AdShowTime(const JArray& hideTime);

    bool IsShow(const DateTime& now) const;
    // Monday first. A window may wrap over the end of the week.
    static std::vector<int> GetWeekDays(int startDay, int endDay);

    int StartDay;
    int EndDay;
    int StartHour;
    // The first hour after the window.
    int EndHour;
};

}  // namespace twofold
