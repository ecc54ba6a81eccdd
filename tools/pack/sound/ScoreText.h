#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace twofold {

// One line of a score or of the instrument list, split into words, which knows where it stands for error messages.
struct ScoreLine {
    std::string file;
    int number = 0;
    std::vector<std::string> words;

    [[noreturn]] void Fail(const std::string& message) const;
    float Number(std::string_view text) const;
    float PositiveNumber(std::string_view text) const;
};

// The lines that hold words. A word that begins with '#' starts a comment.
std::vector<ScoreLine> ReadScoreLines(const std::string& file, std::string_view text);

}  // namespace twofold
