/*
 * Turns hexadecimal colour text into channels from 0 to 1, or gives nothing when the text does not
 * fit.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace twofold {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const size_t digits = text.size() == 3 ? 1 : 2;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Both digits must be used up: "1g" stops after the 1 and is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // Either form reaches full range: "f" is 15/15 and "ff" is 255/255.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace twofold
