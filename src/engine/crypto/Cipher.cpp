#include "engine/crypto/Cipher.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <span>

namespace twofold {
namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };
enum class Padding { None = 0, Pkcs7 = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Run(const EVP_CIPHER* cipher, Direction direction, Padding padding, std::string_view input,
                std::string_view key, std::string_view iv) {
    const int blockSize = EVP_CIPHER_get_block_size(cipher);
    if (std::ssize(iv) != blockSize)
        throw CryptoError(fmt::format("The IV must have {} bytes, not {}", blockSize, iv.size()));

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string output(input.size() + static_cast<size_t>(blockSize), '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    const bool succeeded =
        context &&
        EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), static_cast<int>(direction)) &&
        EVP_CIPHER_CTX_set_padding(context.get(), static_cast<int>(padding)) &&
        EVP_CipherUpdate(context.get(), out, &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), out + body, &tail);
    if (!succeeded) {
        // TLS connections on this thread read the same error queue.
        ERR_clear_error();
        throw CryptoError("The data is not made of whole, well-padded cipher blocks");
    }
    output.resize(static_cast<size_t>(body + tail));
    return output;
}

const EVP_CIPHER* Fetch(const char* name) {
    const EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, name, nullptr);
    if (!cipher) throw CryptoError(fmt::format("{} is not available", name));
    return cipher;
}

std::string RunAes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    // Fetched once: for a saved value, looking the algorithm up takes longer than running it.
    static const EVP_CIPHER* const ciphers[] = {Fetch("AES-128-CBC"), Fetch("AES-192-CBC"), Fetch("AES-256-CBC")};
    for (const EVP_CIPHER* cipher : ciphers) {
        if (EVP_CIPHER_get_key_length(cipher) == std::ssize(key))
            return Run(cipher, direction, Padding::None, input, key, iv);
    }
    throw CryptoError(fmt::format("An AES key must have 16, 24 or 32 bytes, not {}", key.size()));
}

// OpenSSL 3 keeps plain DES switched off, but triple DES with one key three times gives the same bytes.
std::string RunDes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    constexpr size_t kKeySize = 8;
    if (key.size() != kKeySize)
        throw CryptoError(fmt::format("A DES key must have {} bytes, not {}", kKeySize, key.size()));
    return Run(EVP_des_ede3_cbc(), direction, Padding::Pkcs7, input, fmt::format("{0}{0}{0}", key), iv);
}

}  // namespace

std::string Aes::Encrypt(std::string_view blocks, std::string_view key, std::string_view iv) {
    return RunAes(Direction::Encrypt, blocks, key, iv);
}
std::string Aes::Decrypt(std::string_view blocks, std::string_view key, std::string_view iv) {
    return RunAes(Direction::Decrypt, blocks, key, iv);
}
std::string Des::Encrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunDes(Direction::Encrypt, bytes, key, iv);
}
std::string Des::Decrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunDes(Direction::Decrypt, bytes, key, iv);
}

std::string Md5Hex(std::string_view bytes) {
    // Every read and write of the save comes here, and looking the algorithm up takes longer than running it.
    static const std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> md5(EVP_MD_fetch(nullptr, "MD5", nullptr),
                                                                     EVP_MD_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!md5 || !EVP_Digest(bytes.data(), bytes.size(), digest, &size, md5.get(), nullptr))
        throw CryptoError("MD5 is not available");
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * size_t{size});
    for (const unsigned char byte : std::span(digest, size)) {
        hex += kDigits[byte / kDigits.size()];
        hex += kDigits[byte % kDigits.size()];
    }
    return hex;
}

}  // namespace twofold
