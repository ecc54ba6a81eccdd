#pragma once

#include <cstdint>
#include <iosfwd>
#include <variant>
#include <vector>

#include "foundation/json/Lexer.h"

namespace twofold {

enum class JsonToken {
    None,
    ObjectStart,
    PropertyName,
    ObjectEnd,
    ArrayStart,
    ArrayEnd,
    Int,
    Long,
    Float,
    Double,
    String,
    Boolean,
    Null
};

// The value that comes with a token. A Long beyond the signed range comes as uint64_t.
using JsonTokenValue = std::variant<std::monostate, bool, int, int64_t, uint64_t, float, double, std::string>;

// Hands out the tokens of JSON documents one by one and checks their grammar. A document is an object or an
// array; comments and single quotes are allowed. Malformed text throws JsonException.
class JsonReader {
public:
    // Keeps everything that walks a parsed tree recursively within the stack.
    static constexpr size_t kMaxDepth = 512;

    explicit JsonReader(std::string_view text) : lexer_(text) {}
    explicit JsonReader(std::istream& source);

    // Advances to the next token; false once the input has ended.
    bool Read();
    void Close();

    JsonToken Token() const { return token_; }
    const JsonTokenValue& Value() const { return value_; }
    bool EndOfInput() const { return endOfInput_; }
    // The latest token completed a document.
    bool EndOfJson() const { return endOfJson_; }

    bool AllowComments() const { return lexer_.AllowComments; }
    void SetAllowComments(bool allow) { lexer_.AllowComments = allow; }
    bool AllowSingleQuotedStrings() const { return lexer_.AllowSingleQuotedStrings; }
    void SetAllowSingleQuotedStrings(bool allow) { lexer_.AllowSingleQuotedStrings = allow; }
    // Whether JsonMapper passes over members that the target type lacks.
    bool SkipNonMembers() const { return skipNonMembers_; }
    void SetSkipNonMembers(bool skip) { skipNonMembers_ = skip; }

private:
    using Terminal = Lexer::Terminal;

    // One container that has been opened and not yet closed.
    struct Container {
        bool isObject = false;
        bool hasItems = false;
        bool awaitsValue = false;
    };

    void ReadInside(Container& container);
    void ReadValue();
    void ReadString(JsonToken token);
    void ClassifyNumber(const std::string& text);
    void Emit(JsonToken token, JsonTokenValue value = {});
    void Advance();
    void Skip(Terminal expected);
    [[noreturn]] void RejectTerminal() const;

    Lexer lexer_;
    std::optional<Terminal> lookahead_;
    std::vector<Container> open_;
    JsonToken token_ = JsonToken::None;
    JsonTokenValue value_;
    bool started_ = false;
    bool endOfInput_ = false;
    bool endOfJson_ = false;
    bool skipNonMembers_ = true;
};

}  // namespace twofold
