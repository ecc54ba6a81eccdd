/*
 * A pull parser with one terminal of lookahead. Read hands out one token per call and chooses its
 * step from the innermost entry of open_; Emit stores the token and then fetches the next
 * terminal, so the lexer runs one terminal ahead of the caller. The end of input is therefore
 * noticed while the last token is handed out: Read still returns true for that token and false on
 * the next call.
 */
#include "foundation/json/JsonReader.h"

#include <charconv>
#include <istream>
#include <iterator>

#include "foundation/json/JsonException.h"
#include "foundation/localization/ParseValue.h"

namespace twofold {
namespace {

// Nullopt also for a minus sign with an unsigned Integer, which from_chars does not accept.
template <class Integer>
std::optional<Integer> Fit(const std::string& digits) {
    Integer value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc()) return std::nullopt;
    return value;
}

std::string Describe(Lexer::Terminal terminal) {
    switch (terminal) {
        case Lexer::Terminal::Number: return "Number";
        case Lexer::Terminal::True: return "True";
        case Lexer::Terminal::False: return "False";
        case Lexer::Terminal::Null: return "Null";
        default: return std::to_string(static_cast<int>(terminal));
    }
}

}  // namespace

JsonReader::JsonReader(std::istream& source) : lexer_(std::string(std::istreambuf_iterator<char>(source), {})) {}

bool JsonReader::Read() {
    token_ = JsonToken::None;
    value_ = {};
    // Fetching the first terminal only now lets the comment and quote settings made after
    // construction apply to it.
    if (!started_ && !endOfInput_) {
        started_ = true;
        Advance();
    }
    if (endOfInput_) return false;

    if (!open_.empty()) {
        ReadInside(open_.back());
    } else if (lookahead_ == Terminal::OpenBrace || lookahead_ == Terminal::OpenBracket) {
        ReadValue();
    } else {
        RejectTerminal();
    }
    endOfJson_ = open_.empty();
    return true;
}

void JsonReader::Close() {
    endOfInput_ = true;
    endOfJson_ = true;
}

void JsonReader::ReadInside(Container& container) {
    if (container.awaitsValue) {
        // Cleared before ReadValue, which may push onto open_ and so leave this reference
        // dangling.
        container.awaitsValue = false;
        Skip(Terminal::Colon);
        return ReadValue();
    }
    if (lookahead_ == (container.isObject ? Terminal::CloseBrace : Terminal::CloseBracket)) {
        const JsonToken end = container.isObject ? JsonToken::ObjectEnd : JsonToken::ArrayEnd;
        // Popped before Emit, because Advance throws when the input ends with a container still
        // open.
        open_.pop_back();
        return Emit(end);
    }
    // After a comma an item must follow, so [1,] is rejected in ReadValue and not taken as closed.
    if (container.hasItems) Skip(Terminal::Comma);
    container.hasItems = true;
    if (!container.isObject) return ReadValue();
    container.awaitsValue = true;
    ReadString(JsonToken::PropertyName);
}

void JsonReader::ReadValue() {
    switch (*lookahead_) {
        case Terminal::OpenBrace:
        case Terminal::OpenBracket:
            if (open_.size() >= kMaxDepth) {
                throw JsonException("JSON text is nested deeper than " + std::to_string(kMaxDepth) + " levels");
            }
            open_.push_back({.isObject = lookahead_ == Terminal::OpenBrace});
            return Emit(open_.back().isObject ? JsonToken::ObjectStart : JsonToken::ArrayStart);
        case Terminal::Quote: return ReadString(JsonToken::String);
        case Terminal::Number: return ClassifyNumber(lexer_.Text());
        case Terminal::True: return Emit(JsonToken::Boolean, true);
        case Terminal::False: return Emit(JsonToken::Boolean, false);
        case Terminal::Null: return Emit(JsonToken::Null);
        default: RejectTerminal();
    }
}

// A string comes as opening quote, characters and closing quote; the Advance in Emit steps over
// the last. The text is copied while Characters is still the current terminal.
void JsonReader::ReadString(JsonToken token) {
    Skip(Terminal::Quote);
    std::string text = lexer_.Text();
    Skip(Terminal::Characters);
    Emit(token, std::move(text));
}

// Every number gets the narrowest type that holds it, so decimals are single precision whenever they fit.
void JsonReader::ClassifyNumber(const std::string& text) {
    if (text.find_first_of(".eE") != std::string::npos) {
        if (const auto value = ParseFloat(text)) return Emit(JsonToken::Float, *value);
        if (const auto value = ParseDouble(text)) return Emit(JsonToken::Double, *value);
        return Emit(JsonToken::Int, 0);
    }
    // 2147483647 is an int, 2147483648 an int64_t, 9223372036854775808 a uint64_t, and
    // 18446744073709551616 becomes a double.
    if (const auto value = Fit<int>(text)) return Emit(JsonToken::Int, *value);
    if (const auto value = Fit<int64_t>(text)) return Emit(JsonToken::Long, *value);
    if (const auto value = Fit<uint64_t>(text)) return Emit(JsonToken::Long, *value);
    // Beyond the largest double it is 0, as any other number that fits no type.
    if (const auto value = ParseDouble(text)) return Emit(JsonToken::Double, *value);
    Emit(JsonToken::Int, 0);
}

void JsonReader::Emit(JsonToken token, JsonTokenValue value) {
    token_ = token;
    value_ = std::move(value);
    Advance();
}

void JsonReader::Advance() {
    lookahead_ = lexer_.Next();
    if (lookahead_) return;
    endOfInput_ = true;
    if (!open_.empty()) throw JsonException("Input doesn't evaluate to proper JSON text");
}

void JsonReader::Skip(Terminal expected) {
    if (lookahead_ != expected) RejectTerminal();
    Advance();
}

// lookahead_ holds a terminal here: Read returns early at the end of input, and Advance throws
// there inside a container.
void JsonReader::RejectTerminal() const {
    throw JsonException("Invalid token '" + Describe(*lookahead_) + "' in input string");
}

}  // namespace twofold
