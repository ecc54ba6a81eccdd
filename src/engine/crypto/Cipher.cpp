/*
 * Runs AES, DES and MD5 through OpenSSL. The Aes and Des functions lead to RunAes and RunDes,
 * which check the lengths of key and IV and pick a cipher from Library(); RunCbc then does the
 * work in either direction. The fetched algorithms are shared by all calls, while each run of a
 * cipher has a context of its own. Failures come out as CryptoError.
 */
#include "engine/crypto/Cipher.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace twofold {
namespace {

constexpr size_t kDesBlockSize = 8;
// EDE3 with one key three times over is single DES, which OpenSSL 3 keeps only in its legacy provider.
constexpr int kDesKeyCopies = 3;

// These deleters let unique_ptr give the objects back to OpenSSL even when an exception cuts a
// function short.
struct FreeCipher {
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};
struct FreeContext {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
struct FreeDigest {
    void operator()(EVP_MD* digest) const { EVP_MD_free(digest); }
};
using Cipher = std::unique_ptr<EVP_CIPHER, FreeCipher>;
using Context = std::unique_ptr<EVP_CIPHER_CTX, FreeContext>;
using Digest = std::unique_ptr<EVP_MD, FreeDigest>;

// The library's latest error, which it keeps for each thread.
[[noreturn]] void Fail(std::string_view what) {
    char reason[256] = "no reason given";
    if (const unsigned long code = ERR_get_error(); code != 0) ERR_error_string_n(code, reason, sizeof reason);
    // Only one entry was taken from the queue above; the rest must not turn up as the reason for a
    // later failure.
    ERR_clear_error();
    throw CryptoError(fmt::format("{}: {}", what, reason));
}

template <class Handle>
Handle Fetched(Handle handle, std::string_view name) {
    if (!handle) Fail(fmt::format("The crypto library has no {}", name));
    return handle;
}

// Fetched once, as the library advises, rather than looked up by name at every record.
struct Algorithms {
    // Every member is checked as it is fetched, so a library that lacks one of them fails the
    // first use of Library(), even when the caller wanted another.
    Cipher aes128 = Fetched(Cipher(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr)), "AES-128-CBC");
    Cipher aes192 = Fetched(Cipher(EVP_CIPHER_fetch(nullptr, "AES-192-CBC", nullptr)), "AES-192-CBC");
    Cipher aes256 = Fetched(Cipher(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr)), "AES-256-CBC");
    Cipher des = Fetched(Cipher(EVP_CIPHER_fetch(nullptr, "DES-EDE3-CBC", nullptr)), "DES-EDE3-CBC");
    Digest md5 = Fetched(Digest(EVP_MD_fetch(nullptr, "MD5", nullptr)), "MD5");
};

const Algorithms& Library() {
    // Built on the first call, once even when threads race for it. If a fetch throws, nothing is
    // kept and the next call tries again.
    static const Algorithms algorithms;
    return algorithms;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void RequireIv(std::string_view iv, size_t size) {
    // OpenSSL gets the IV as a bare pointer and reads as many bytes as the cipher needs, so a
    // short one has to be stopped here.
    if (iv.size() != size) throw CryptoError(fmt::format("The IV must have {} bytes, not {}", size, iv.size()));
}

// CBC over `input`, padded by the library with PKCS#7 or not padded at all.
std::string RunCbc(const EVP_CIPHER* cipher, bool encrypt, bool padded, std::string_view input, std::string_view key,
                   std::string_view iv) {
    // The library counts in int; the margin leaves room for the block that padding may add.
    if (input.size() > INT_MAX - 2 * EVP_MAX_BLOCK_LENGTH) throw CryptoError("The data is too large to encipher");
    const Context context(EVP_CIPHER_CTX_new());
    // Padding is on by default in OpenSSL, so AES depends on the call that switches it off.
    if (!context || EVP_CipherInit_ex2(context.get(), cipher, Bytes(key), Bytes(iv), encrypt ? 1 : 0, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), padded ? 1 : 0) != 1) {
        Fail("The cipher cannot be set up");
    }
    // Padding can add a whole block: 16 bytes enciphered with DES become 24. The spare room is cut
    // off again at the end.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int last = 0;
    // The final step writes behind what the update wrote. With padding, it adds the last block
    // when enciphering, and checks and strips it when deciphering.
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
        // The message below is fixed, so the library's own reason is dropped instead of being left
        // for a later Fail.
        ERR_clear_error();
        throw CryptoError("The data is not made of whole, well-padded cipher blocks");
    }
    output.resize(static_cast<size_t>(written + last));
    return output;
}

std::string RunAes(bool encrypt, std::string_view input, std::string_view key, std::string_view iv) {
    const Algorithms& library = Library();
    // The length of the key alone decides the variant of AES.
    const EVP_CIPHER* cipher = key.size() == 16   ? library.aes128.get()
                               : key.size() == 24 ? library.aes192.get()
                               : key.size() == 32 ? library.aes256.get()
                                                  : nullptr;
    if (!cipher) throw CryptoError(fmt::format("An AES key must have 16, 24 or 32 bytes, not {}", key.size()));
    RequireIv(iv, Aes::kBlockSize);
    if (input.size() % Aes::kBlockSize != 0)
        throw CryptoError("The data is not made of whole, well-padded cipher blocks");
    return RunCbc(cipher, encrypt, /*padded=*/false, input, key, iv);
}

std::string RunDes(bool encrypt, std::string_view input, std::string_view key, std::string_view iv) {
    if (key.size() != kDesBlockSize)
        throw CryptoError(fmt::format("A DES key must have {} bytes, not {}", kDesBlockSize, key.size()));
    RequireIv(iv, kDesBlockSize);
    // The 8-byte key becomes 24 bytes. EDE enciphers, deciphers and enciphers again; with equal
    // keys the first two steps cancel out and one DES pass remains.
    std::string keys;
    for (int copy = 0; copy < kDesKeyCopies; ++copy) keys += key;
    // `keys` must outlive this call, since RunCbc sees it only as a view. Being padded, even an
    // empty input enciphers to one block of 8 bytes.
    return RunCbc(Library().des.get(), encrypt, /*padded=*/true, input, keys, iv);
}

}  // namespace

std::string Aes::Encrypt(std::string_view blocks, std::string_view key, std::string_view iv) {
    return RunAes(true, blocks, key, iv);
}
std::string Aes::Decrypt(std::string_view blocks, std::string_view key, std::string_view iv) {
    return RunAes(false, blocks, key, iv);
}
std::string Des::Encrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunDes(true, bytes, key, iv);
}
std::string Des::Decrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunDes(false, bytes, key, iv);
}

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, Library().md5.get(), nullptr) != 1)
        Fail("The digest cannot be made");
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * size);
    for (unsigned int i = 0; i < size; ++i) {
        // The high half comes first: 0x3C is 60, and 60 / 16 = 3 and 60 % 16 = 12 give "3c".
        hex += kDigits[digest[i] / kDigits.size()];
        hex += kDigits[digest[i] % kDigits.size()];
    }
    return hex;
}

}  // namespace twofold
