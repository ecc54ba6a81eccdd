#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace twofold {

// One line of UTF-8 text with a caret, edited a whole character at a time. An input field owns one.
class EditBuffer {
public:
    const std::string& Value() const { return value_; }
    // Replaces the text and puts the caret at its end. The limit binds only what is typed.
    void SetValue(std::string value);

    // The most characters that typing can reach; 0 is no limit.
    void SetLimit(int characters) { limit_ = characters; }

    // Control characters and malformed bytes are dropped, as is whatever exceeds the limit.
    void Insert(std::string_view typed);
    void EraseBefore();
    void EraseAfter();

    void MoveLeft();
    void MoveRight();
    // `offset` is in bytes, at the start of a character.
    void MoveTo(std::size_t offset) { caret_ = std::min(offset, value_.size()); }
    void MoveToStart() { caret_ = 0; }
    void MoveToEnd() { caret_ = value_.size(); }

    std::string_view BeforeCaret() const { return std::string_view(value_).substr(0, caret_); }
    std::string_view AfterCaret() const { return std::string_view(value_).substr(caret_); }

    static int CountCharacters(std::string_view text);

private:
    std::string value_;
    std::size_t caret_ = 0;
    int limit_ = 0;
};

}  // namespace twofold
