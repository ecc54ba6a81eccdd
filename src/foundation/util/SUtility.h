#pragma once

#include "foundation/util/DateTime.h"

namespace twofold::SUtility {

// A stamp counts the seconds that the local wall clock has moved since the Unix epoch, so every local day spans
// the same number of them. Stamps are saved, and are only ever compared with each other.
int64_t Stamp_TimeToStamp(const DateTime& localTime);
DateTime Stamp_StampToTime(int64_t stamp);
int64_t Stamp_NowDateTime();
int64_t Stamp_Today_00_00_00();
int64_t Stamp_Today_23_59_59();
int64_t Stamp_Date_00_00_00(const DateTime& date);
int64_t Stamp_Date_23_59_59(const DateTime& date);

// An amount in short form with at most `fixNum` decimals, such as "1.5K"; whole below a thousand.
std::string Kit_FormatBigNum(double num, int fixNum = 2);
// A countdown such as "05:07" or "01:00:00"; empty at exactly zero.
std::string Kit_NumToTime(float seconds);

}  // namespace twofold::SUtility
