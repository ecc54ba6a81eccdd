/*
 * Walks once through the JSON text and hands out one terminal per call of Next. A string takes
 * three calls, and place_ remembers between them which part is due, while text_ keeps the content
 * of a number or string for Text. The helpers share position_: Accept takes a character if it
 * fits, Expect also throws if it does not, and false or nullopt from Expect and the Read methods
 * means that the input ended.
 */
#include "foundation/json/Lexer.h"

#include <charconv>

#include "engine/core/Utf8.h"
#include "foundation/json/JsonException.h"
#include "foundation/util/Utf16.h"

namespace twofold {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";
// Matches kEscapedCharacters position by position: 'n' is at index 6 here and the line feed at
// index 6 there, so both lists must change together.
constexpr std::string_view kEscapeLetters = "\"'\\/bfnrt";
constexpr std::string_view kEscapedCharacters = "\"'\\/\b\f\n\r\t";
constexpr size_t kUnitDigits = 4;
constexpr size_t kLongestCharacter = 4;

// A plain loop, since the sets are a few characters long and a call to find costs more than the search.
bool Contains(std::string_view characters, char character) {
    for (const char candidate : characters) {
        if (candidate == character) return true;
    }
    return false;
}

}  // namespace

std::optional<Lexer::Terminal> Lexer::Next() {
    if (place_ == Place::InString) return ReadCharacters();
    if (place_ == Place::AfterString) {
        place_ = Place::BetweenTokens;
        return Terminal::Quote;
    }
    SkipBlanksAndComments();
    if (AtEnd()) return std::nullopt;

    const char first = input_[position_];
    if (Accept("{}[],:")) return static_cast<Terminal>(first);
    if (Accept(AllowSingleQuotedStrings ? "\"'" : "\"")) {
        quote_ = first;
        place_ = Place::InString;
        return Terminal::Quote;
    }
    switch (first) {
        case 't': return ReadWord("true", Terminal::True);
        case 'f': return ReadWord("false", Terminal::False);
        case 'n': return ReadWord("null", Terminal::Null);
        // Whatever starts no other token lands here too, and ReadDigits then throws for a
        // character such as 'x'.
        default: return ReadNumber();
    }
}

bool Lexer::Accept(std::string_view anyOf) {
    if (AtEnd() || !Contains(anyOf, input_[position_])) return false;
    ++position_;
    return true;
}

// False at the end of the input; any other mismatch is an error.
bool Lexer::Expect(std::string_view anyOf) {
    if (AtEnd()) return false;
    if (!Accept(anyOf)) RejectCharacter();
    return true;
}

void Lexer::RejectCharacter() const {
    // Four bytes are enough for any UTF-8 code point, so the message shows a whole character.
    // Callers make sure that position_ is within the input.
    std::string_view rest = std::string_view(input_).substr(position_, kLongestCharacter);
    std::string character;
    AppendUtf8(character, TakeCodePoint(rest));
    throw JsonException("Invalid character '" + character + "' in input string");
}

void Lexer::SkipBlanksAndComments() {
    while (true) {
        if (Accept(kBlanks)) continue;
        if (!AllowComments || !Accept("/") || !Expect("/*")) return;
        const std::string_view closer = input_[position_ - 1] == '*' ? "*/" : "\n";
        const size_t end = input_.find(closer, position_);
        position_ = end == std::string::npos ? input_.size() : end + closer.size();
    }
}

std::optional<Lexer::Terminal> Lexer::ReadWord(std::string_view word, Terminal terminal) {
    for (size_t i = 0; i < word.size(); ++i) {
        if (!Expect(word.substr(i, 1))) return std::nullopt;
    }
    return terminal;
}

bool Lexer::ReadDigits() {
    if (!Expect(kDigits)) return false;
    while (!AtEnd() && input_[position_] >= '0' && input_[position_] <= '9') ++position_;
    return true;
}

std::optional<Lexer::Terminal> Lexer::ReadNumber() {
    const size_t start = position_;
    Accept("-");
    // A leading zero stands alone: after the 0 of "012" the 1 is no valid follower and is rejected
    // below.
    if (!Accept("0") && !ReadDigits()) return std::nullopt;
    if (Accept(".") && !ReadDigits()) return std::nullopt;
    if (Accept("eE")) {
        Accept("+-");
        // The result needs no check, since false means the end of the input, which the next test
        // catches.
        ReadDigits();
    }
    // A number counts only once a character after it shows that it is complete, so "12" at the
    // very end gives nothing and "12 " gives 12.
    if (AtEnd()) return std::nullopt;
    if (!Contains(kBlanks, input_[position_]) && !Contains(",]}", input_[position_])) RejectCharacter();
    text_.assign(input_, start, position_ - start);
    return Terminal::Number;
}

std::optional<Lexer::Terminal> Lexer::ReadCharacters() {
    text_.clear();
    // Neighbouring escapes are converted together, since two of them may form one surrogate pair.
    std::u16string escaped;
    while (!AtEnd()) {
        // Plain characters are taken in one piece.
        size_t end = position_;
        while (end < input_.size() && input_[end] != quote_ && input_[end] != '\\') ++end;
        // With escapes pending, one character goes the slow way below, which first writes them out
        // and so keeps the text in order.
        if (end != position_ && escaped.empty()) {
            text_.append(input_, position_, end - position_);
            position_ = end;
            continue;
        }
        const char character = input_[position_++];
        if (character == '\\') {
            if (!ReadEscape(escaped)) break;
            continue;
        }
        if (!escaped.empty()) {
            text_ += ToUtf8(escaped);
            escaped.clear();
        }
        if (character == quote_) {
            place_ = Place::AfterString;
            return Terminal::Characters;
        }
        text_ += character;
    }
    return std::nullopt;
}

bool Lexer::ReadEscape(std::u16string& units) {
    if (!Accept("u")) {
        if (!Expect(kEscapeLetters)) return false;
        units += static_cast<char16_t>(kEscapedCharacters[kEscapeLetters.find(input_[position_ - 1])]);
        return true;
    }
    const char* digits = input_.data() + position_;
    for (size_t i = 0; i < kUnitDigits; ++i) {
        if (!Expect(kHexDigits)) return false;
    }
    unsigned unit = 0;
    std::from_chars(digits, digits + kUnitDigits, unit, 16);
    units += static_cast<char16_t>(unit);
    return true;
}

}  // namespace twofold
