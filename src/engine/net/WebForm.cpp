/*
 * Builds a form body or query string by percent-encoding each name and value before joining them
 * with '=' and '&'.
 */
#include "engine/net/WebForm.h"

#include <fmt/format.h>

#include <cctype>

namespace twofold {

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kUnreservedMarks = "-._~";
    std::string encoded;
    for (const char character : text) {
        // The isalnum function needs a non-negative value, and UTF-8 bytes above 127 may be
        // negative as char.
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || kUnreservedMarks.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // Two digits per byte: a space becomes %20.
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

WebForm& WebForm::AddField(std::string_view name, std::string_view value) {
    if (!encoded_.empty()) encoded_ += '&';
    encoded_ += PercentEncode(name) + '=' + PercentEncode(value);
    return *this;
}

}  // namespace twofold
