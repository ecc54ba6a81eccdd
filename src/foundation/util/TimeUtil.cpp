/*
 * Reads the clock as whole Unix seconds and formats such times in UTC.
 */
#include "foundation/util/TimeUtil.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "foundation/util/DateTime.h"

namespace twofold {

int64_t TimeUtil::Timestamp() {
    // Floor also rounds down below zero: -0.5 gives -1, where the cast alone gives 0.
    return static_cast<int64_t>(std::floor(Clock::Now()));
}

std::string TimeUtil::FormatTime(int64_t stamp, std::string_view format) {
    return DateTime::FromSeconds(stamp).ToString(format);
}

}  // namespace twofold
