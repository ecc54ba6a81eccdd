#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

#include "engine/crypto/Cipher.h"

namespace twofold {
namespace {

constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupLetters = 4;

// Without the locale of <cctype>, which is looked up at every character of every record read.
constexpr bool IsBlank(unsigned char letter) {
    return letter == ' ' || (letter >= '\t' && letter <= '\r');
}

constexpr bool IsLetter(unsigned char letter) {
    return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') ||
           letter == '+' || letter == '/';
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    if (bytes.size() > INT_MAX / kGroupLetters) throw CryptoError("The data is too large for Base64");
    std::string text((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupLetters, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::string Base64::Decode(std::string_view text) {
    std::string letters(text);
    std::erase_if(letters, IsBlank);

    // Whole groups of letters, of which only the last may end in one or two "=". The library takes padding in the
    // middle as well, so the form is checked here.
    const auto padding = std::ranges::find_if_not(letters, IsLetter);
    const std::string_view tail(padding, letters.end());
    if (letters.size() % kGroupLetters != 0 || !(tail.empty() || tail == "=" || tail == "==") ||
        letters.size() > INT_MAX) {
        throw CryptoError("The text is not valid Base64");
    }

    std::string bytes(letters.size() / kGroupLetters * kGroupBytes, '\0');
    if (EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(letters.data()), static_cast<int>(letters.size())) < 0) {
        throw CryptoError("The text is not valid Base64");
    }
    // The library counts the bytes that "=" stands for; the bits a padded group leaves over are not looked at.
    bytes.resize(bytes.size() - tail.size());
    return bytes;
}

}  // namespace twofold
