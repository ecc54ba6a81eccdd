/*
 * Splits text into numbered lines of words and reads numbers from them. Each line carries its file
 * and number, so a caller can fail from any word and the error still names the place.
 */
#include "pack/sound/ScoreText.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/assets/ContentError.h"
#include "engine/core/Strings.h"

namespace twofold {

void ScoreLine::Fail(const std::string& message) const {
    throw ContentError(file, number, message);
}

float ScoreLine::Number(std::string_view text) const {
    const auto numbers = ParseNumbers(text);
    if (!numbers || numbers->size() != 1) Fail(fmt::format("\"{}\" is not a number", text));
    return numbers->front();
}

float ScoreLine::PositiveNumber(std::string_view text) const {
    const float value = Number(text);
    if (value <= 0) Fail(fmt::format("{} must be above 0", text));
    return value;
}

std::vector<ScoreLine> ReadScoreLines(const std::string& file, std::string_view text) {
    std::vector<ScoreLine> lines;
    int number = 0;
    for (std::string_view row : Split(text, '\n')) {
        // Counted before empty and comment rows are dropped, so the number matches the row in the
        // file.
        ScoreLine line{file, ++number, {}};
        std::istringstream words{std::string(row)};
        // Only a leading '#' ends the line, so a note such as C#4 is kept whole.
        for (std::string word; words >> word && word.front() != '#';) line.words.push_back(word);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace twofold
