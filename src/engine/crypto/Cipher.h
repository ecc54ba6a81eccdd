#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Bytes travel in std::string here and throughout the engine.
namespace twofold {

// A key of the wrong length, or data that is not what it should be.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The ciphers and the digest are OpenSSL's (libcrypto), which runs AES on the processor's AES instructions where it
// has them.

// AES in CBC mode over whole blocks; padding is the caller's business. The key has 16, 24 or 32 bytes.
namespace Aes {
inline constexpr size_t kBlockSize = 16;
std::string Encrypt(std::string_view blocks, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view blocks, std::string_view key, std::string_view iv);
}  // namespace Aes

// DES in CBC mode with PKCS#7 padding. Key and IV have 8 bytes each.
namespace Des {
std::string Encrypt(std::string_view bytes, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view bytes, std::string_view key, std::string_view iv);
}  // namespace Des

// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace twofold
