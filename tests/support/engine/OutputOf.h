#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

namespace twofold {

// The standard output of a shell command, for checking our results against an outside tool. Throws when it fails.
inline std::string OutputOf(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("Cannot run " + command);
    std::string output;
    for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe)) output += static_cast<char>(byte);
    if (pclose(pipe) != 0) throw std::runtime_error("Failed: " + command);
    return output;
}

}  // namespace twofold
