#pragma once

#include <string>
#include <string_view>

// Base64 with the standard alphabet, "=" padding and no line breaks.
namespace twofold::Base64 {

std::string Encode(std::string_view bytes);
// White space is ignored. Throws CryptoError on anything else that is not Base64.
std::string Decode(std::string_view text);

}  // namespace twofold::Base64
