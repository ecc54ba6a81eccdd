#pragma once

#include <stdexcept>
#include <string>

namespace twofold {

// A fault in a template, map, picture or table, with the file and line it stands in.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, int line, const std::string& problem)
        : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + problem) {}
};

}  // namespace twofold
