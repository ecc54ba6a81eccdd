/*
 * Checks how a name is matched against a list of forbidden words and covered. Matching ignores
 * case and tolerates one foreign character between letters.
 */
#include <gtest/gtest.h>

#include "client/player/WordFilterModule.h"

namespace twofold {
namespace {

TEST(WordFilter, CoversForbiddenWords) {
    WordFilterModule filter;
    // The blank line adds no word, and the star inside a listed word is ignored, so ugly is still
    // caught. Covering counts characters, not bytes: the last word gives seven stars, its space
    // included.
    filter.SetWords("bad\r\n\r\nu*gly\r\n笨蛋\r\nđồ ngốc");
    const std::pair<const char*, const char*> cases[] = {
        {"Good team", "Good team"}, {"BAD and bad", "*** and ***"}, {"b-a-d!", "*****!"},   {"b--ad", "b--ad"},
        {"so ugly", "so ****"},     {"大笨x蛋队", "大***队"},       {"ĐỒ NGỐC", "*******"}, {"", ""},
    };
    for (const auto& [name, expected] : cases) {
        std::string result;
        EXPECT_EQ(filter.Filter(name, result, 1, false, false, "*"), std::string(name) != expected) << name;
        EXPECT_EQ(result, expected);
    }
}

TEST(WordFilter, CheckOnlyLeavesTheTrimmedName) {
    WordFilterModule filter;
    std::string result;
    EXPECT_FALSE(filter.Filter("bad", result, 1, false, false, "*"));
    filter.SetWords("bad");
    EXPECT_TRUE(filter.Filter("  bad ", result, 1, true, true, "*"));
    EXPECT_EQ(result, "bad");
}

TEST(WordFilter, EndsWhenTheCoverIsItselfForbidden) {
    WordFilterModule filter;
    // The cover x matches the forbidden X again, so repeating until no match is left would never
    // end.
    filter.SetWords("X");
    std::string result;
    EXPECT_TRUE(filter.Filter("aXb", result, 1, false, false, "x"));
    EXPECT_EQ(result, "axb");
}

}  // namespace
}  // namespace twofold
