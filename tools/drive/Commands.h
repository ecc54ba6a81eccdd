#pragma once

#include <string>

namespace twofold {

class Driver;

// Carries out one command line (see docs/driver.md) and gives its answer as one line of JSON.
std::string RunCommand(Driver& driver, const std::string& line);

}  // namespace twofold
