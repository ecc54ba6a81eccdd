#include "engine/crypto/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/crypto/Cipher.h"

namespace twofold {
namespace {

constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupLetters = 4;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotALetter = 0xFF;

// Without the locale of <cctype>, which is looked up at every character of every record read.
constexpr bool IsBlank(unsigned char letter) {
    return letter == ' ' || (letter >= '\t' && letter <= '\r');
}

// The six bits each letter stands for.
constexpr std::array<std::uint8_t, 256> kValues = [] {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNotALetter);
    for (size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<unsigned char>(kAlphabet[i])] = i;
    return values;
}();

constexpr bool IsLetter(unsigned char letter) {
    return kValues[letter] != kNotALetter;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupLetters);
    for (size_t at = 0; at < bytes.size(); at += kGroupBytes) {
        const size_t count = std::min(kGroupBytes, bytes.size() - at);
        std::uint32_t group = 0;
        for (size_t i = 0; i < kGroupBytes; ++i)
            group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0);
        // n bytes make n + 1 letters; "=" fills the group.
        for (size_t i = 0; i < kGroupLetters; ++i)
            text += i <= count ? kAlphabet[group >> (6 * (kGroupLetters - 1 - i)) & 0x3F] : '=';
    }
    return text;
}

std::string Base64::Decode(std::string_view text) {
    std::string letters(text);
    std::erase_if(letters, IsBlank);

    // Whole groups of letters, of which only the last may end in one or two "=".
    const auto padding = std::ranges::find_if_not(letters, IsLetter);
    const std::string_view tail(padding, letters.end());
    if (letters.size() % kGroupLetters != 0 || !(tail.empty() || tail == "=" || tail == "=="))
        throw CryptoError("The text is not valid Base64");

    std::string bytes;
    bytes.reserve(letters.size() / kGroupLetters * kGroupBytes);
    for (size_t at = 0; at < letters.size(); at += kGroupLetters) {
        std::uint32_t group = 0;
        for (size_t i = 0; i < kGroupLetters; ++i) {
            const unsigned char letter = letters[at + i];
            group = group << 6 | (IsLetter(letter) ? kValues[letter] : 0);
        }
        for (size_t i = 0; i < kGroupBytes; ++i) bytes += static_cast<char>(group >> (8 * (kGroupBytes - 1 - i)));
    }
    // The bits a padded group leaves over are not looked at.
    bytes.resize(bytes.size() - tail.size());
    return bytes;
}

}  // namespace twofold
