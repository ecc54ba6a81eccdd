#pragma once

#include <string>

namespace twofold {

// All that the player has earned, spent or claimed, read from the running client and put on one line as words of the
// form "name=value". Running timers are given as last saved, since they are saved once a second.
std::string DescribeProgress();

// The words of one description that the other lacks.
std::string WordsMissingFrom(const std::string& other, const std::string& description);

}  // namespace twofold
