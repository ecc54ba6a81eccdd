#pragma once

#include <string>
#include <string_view>

namespace twofold {

// A raw deflate stream (RFC 1951): no zlib or gzip header.
std::string Deflate(std::string_view bytes);
// The reverse. Throws CryptoError on a damaged or unfinished stream.
std::string Inflate(std::string_view stream);

}  // namespace twofold
