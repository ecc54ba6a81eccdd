#include "engine/core/Utf8.h"

#include <bit>

namespace twofold {

char32_t DecodeUtf8(std::string_view text, std::size_t& position) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[position++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text[position++] & 0x3F);
    }
    return character;
}

}  // namespace twofold
