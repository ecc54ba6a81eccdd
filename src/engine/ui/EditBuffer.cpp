/*
 * Edits UTF-8 text around a caret that is a byte offset. Moves step over whole characters by
 * passing continuation bytes, and erasing is built on those moves, so a character is never cut in
 * two.
 */
#include "engine/ui/EditBuffer.h"

#include <algorithm>
#include <bit>

namespace twofold {
namespace {

constexpr char kDeleteCharacter = 0x7f;
constexpr std::size_t kLongestCharacter = 4;

bool ContinuesCharacter(char byte) {
    // Continuation bytes have the form 10xxxxxx, with exactly one leading 1 bit.
    return std::countl_one(static_cast<unsigned char>(byte)) == 1;
}

// The bytes of the character that opens the text; 0 when it is malformed or a control character.
std::size_t PrintableLength(std::string_view text) {
    // The leading 1 bits of the first byte give the length: 0xC3 is 11000011, so two bytes. The
    // text must not be empty.
    const auto length = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(text.front())));
    if (length == 0) return text.front() >= ' ' && text.front() != kDeleteCharacter ? 1 : 0;
    if (length == 1 || length > kLongestCharacter || length > text.size()) return 0;
    return std::ranges::all_of(text.substr(1, length - 1), ContinuesCharacter) ? length : 0;
}

}  // namespace

void EditBuffer::SetValue(std::string value) {
    value_ = std::move(value);
    MoveToEnd();
}

void EditBuffer::Insert(std::string_view typed) {
    int count = CountCharacters(value_);
    // A value set beyond the limit is kept, but nothing can be typed into it.
    while (!typed.empty() && (limit_ == 0 || count < limit_)) {
        const std::size_t length = PrintableLength(typed);
        value_.insert(caret_, typed.substr(0, length));
        caret_ += length;
        if (length > 0) ++count;
        // A rejected byte has length 0, yet one byte must still go or the loop would never end.
        typed.remove_prefix(std::max<std::size_t>(length, 1));
    }
}

void EditBuffer::EraseBefore() {
    const std::size_t end = caret_;
    MoveLeft();
    value_.erase(caret_, end - caret_);
}

void EditBuffer::EraseAfter() {
    // At the end there is nothing to step over, and `EraseBefore` would remove the character
    // before the caret.
    if (caret_ == value_.size()) return;
    MoveRight();
    EraseBefore();
}

void EditBuffer::MoveLeft() {
    while (caret_ > 0 && ContinuesCharacter(value_[--caret_])) {
    }
}

void EditBuffer::MoveRight() {
    // Reading at `size()` is allowed for a `std::string` and gives a null character, which ends
    // the loop.
    while (caret_ < value_.size() && ContinuesCharacter(value_[++caret_])) {
    }
}

int EditBuffer::CountCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !ContinuesCharacter(byte); }));
}

}  // namespace twofold
