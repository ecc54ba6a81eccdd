#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace twofold {

// Cuts JSON text into terminals for its JsonReader. A string comes as three: quote, characters, quote.
class Lexer {
public:
    // The punctuation marks have their character codes, which error messages show.
    enum class Terminal {
        Quote = '"',
        Comma = ',',
        Colon = ':',
        OpenBracket = '[',
        CloseBracket = ']',
        OpenBrace = '{',
        CloseBrace = '}',
        Number = 256,
        True,
        False,
        Null,
        Characters,
    };

    explicit Lexer(std::string_view input) : input_(input) {}

    // Nullopt at the end of the input; a terminal that the end cuts short is dropped.
    std::optional<Terminal> Next();
    // The text of the latest Number or Characters.
    const std::string& Text() const { return text_; }

    bool AllowComments = true;
    bool AllowSingleQuotedStrings = true;

private:
    enum class Place { BetweenTokens, InString, AfterString };

    bool AtEnd() const { return position_ >= input_.size(); }
    bool Accept(std::string_view anyOf);
    bool Expect(std::string_view anyOf);
    [[noreturn]] void RejectCharacter() const;

    void SkipBlanksAndComments();
    std::optional<Terminal> ReadWord(std::string_view word, Terminal terminal);
    std::optional<Terminal> ReadNumber();
    bool ReadDigits();
    std::optional<Terminal> ReadCharacters();
    bool ReadEscape(std::u16string& units);

    std::string input_;
    size_t position_ = 0;
    Place place_ = Place::BetweenTokens;
    char quote_ = '"';
    std::string text_;
};

}  // namespace twofold
