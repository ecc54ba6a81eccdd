#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Unix time, which is the same in every time zone.
namespace twofold::TimeUtil {

int64_t Timestamp();
// The UTC date and time of a Unix time; see DateTime::ToString for the format.
std::string FormatTime(int64_t stamp, std::string_view format = "yyyy-MM-dd HH:mm:ss");

}  // namespace twofold::TimeUtil
