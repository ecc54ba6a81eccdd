#include "engine/crypto/Cipher.h"

// The ciphers and the digest are run by OpenSSL's functions that do only that, which it marks as deprecated in favour
// of its algorithm providers. That road sets up the providers' whole store on first use, which touches some two
// megabytes of the library, for a start that needs a few hundred bytes of its code.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <fmt/format.h>
#include <openssl/aes.h>
#include <openssl/des.h>
#include <openssl/md5.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <wmmintrin.h>
#endif

namespace twofold {
namespace {

constexpr size_t kDesBlockSize = 8;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void RequireBlocks(std::string_view input, std::string_view iv, size_t blockSize) {
    if (iv.size() != blockSize)
        throw CryptoError(fmt::format("The IV must have {} bytes, not {}", blockSize, iv.size()));
    if (input.size() % blockSize != 0) throw CryptoError("The data is not made of whole, well-padded cipher blocks");
}

#if defined(__x86_64__)
// AES by the processor's own instructions, which OpenSSL's function for AES alone does not use: it takes five times as
// long, which a bag of thousands of saved items would feel at the start.
class AesRounds {
public:
    static bool Available() {
        static const bool available = __builtin_cpu_supports("aes");
        return available;
    }

    // The key schedule of FIPS-197, and for decrypting that of its equivalent inverse cipher.
    __attribute__((target("aes"))) AesRounds(std::string_view key, bool decrypt) {
        const int wordsOfKey = static_cast<int>(key.size() / 4);
        rounds_ = wordsOfKey + 6;
        std::uint32_t words[4 * (kMostRounds + 1)];
        std::memcpy(words, key.data(), key.size());
        std::uint32_t constant = 1;
        for (int i = wordsOfKey; i < 4 * (rounds_ + 1); ++i) {
            std::uint32_t word = words[i - 1];
            if (i % wordsOfKey == 0) {
                // The bytes lie in memory order, so rotating them by one is a rotation of the number to the right.
                word = SubstituteBytes(word >> 8 | word << 24) ^ constant;
                constant = constant << 1 ^ ((constant & 0x80) != 0 ? 0x11b : 0);
            } else if (wordsOfKey > 6 && i % wordsOfKey == 4) {
                word = SubstituteBytes(word);
            }
            words[i] = words[i - wordsOfKey] ^ word;
        }
        for (int round = 0; round <= rounds_; ++round)
            keys_[round] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + 4 * round));
        if (!decrypt) return;
        std::reverse(keys_, keys_ + rounds_ + 1);
        for (int round = 1; round < rounds_; ++round) keys_[round] = _mm_aesimc_si128(keys_[round]);
    }

    __attribute__((target("aes"))) void Encrypt(std::string_view input, std::string& output,
                                                std::string_view iv) const {
        __m128i chain = Load(iv, 0);
        for (std::size_t at = 0; at < input.size(); at += Aes::kBlockSize) {
            __m128i block = _mm_xor_si128(_mm_xor_si128(Load(input, at), chain), keys_[0]);
            for (int round = 1; round < rounds_; ++round) block = _mm_aesenc_si128(block, keys_[round]);
            chain = _mm_aesenclast_si128(block, keys_[rounds_]);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(output.data() + at), chain);
        }
    }

    __attribute__((target("aes"))) void Decrypt(std::string_view input, std::string& output,
                                                std::string_view iv) const {
        __m128i chain = Load(iv, 0);
        for (std::size_t at = 0; at < input.size(); at += Aes::kBlockSize) {
            const __m128i cipher = Load(input, at);
            __m128i block = _mm_xor_si128(cipher, keys_[0]);
            for (int round = 1; round < rounds_; ++round) block = _mm_aesdec_si128(block, keys_[round]);
            block = _mm_xor_si128(_mm_aesdeclast_si128(block, keys_[rounds_]), chain);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(output.data() + at), block);
            chain = cipher;
        }
    }

private:
    static constexpr int kMostRounds = 14;

    // The instruction that helps to expand keys substitutes the second word of its input into the first of its result.
    __attribute__((target("aes"))) static std::uint32_t SubstituteBytes(std::uint32_t word) {
        const __m128i placed = _mm_set_epi32(0, 0, static_cast<int>(word), 0);
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_aeskeygenassist_si128(placed, 0)));
    }

    static __m128i Load(std::string_view bytes, std::size_t at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + at));
    }

    __m128i keys_[kMostRounds + 1];
    int rounds_;
};
#endif

std::string RunAes(bool encrypt, std::string_view input, std::string_view key, std::string_view iv) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32)
        throw CryptoError(fmt::format("An AES key must have 16, 24 or 32 bytes, not {}", key.size()));
    RequireBlocks(input, iv, Aes::kBlockSize);
    std::string output(input.size(), '\0');
#if defined(__x86_64__)
    if (AesRounds::Available()) {
        const AesRounds rounds(key, !encrypt);
        if (encrypt) {
            rounds.Encrypt(input, output, iv);
        } else {
            rounds.Decrypt(input, output, iv);
        }
        return output;
    }
#endif
    AES_KEY schedule;
    const int bits = static_cast<int>(key.size() * 8);
    if (encrypt) {
        AES_set_encrypt_key(Bytes(key), bits, &schedule);
    } else {
        AES_set_decrypt_key(Bytes(key), bits, &schedule);
    }
    std::string chain(iv);
    AES_cbc_encrypt(Bytes(input), Bytes(output), input.size(), &schedule, Bytes(chain),
                    encrypt ? AES_ENCRYPT : AES_DECRYPT);
    return output;
}

std::string RunDes(bool encrypt, std::string_view input, std::string_view key, std::string_view iv) {
    if (key.size() != kDesBlockSize)
        throw CryptoError(fmt::format("A DES key must have {} bytes, not {}", kDesBlockSize, key.size()));
    // PKCS#7: every message ends in 1 to 8 bytes that each tell how many there are.
    std::string blocks(input);
    if (encrypt) {
        const size_t padding = kDesBlockSize - input.size() % kDesBlockSize;
        blocks.append(padding, static_cast<char>(padding));
    }
    RequireBlocks(blocks, iv, kDesBlockSize);

    DES_cblock keyBlock;
    DES_cblock chain;
    std::copy_n(key.data(), kDesBlockSize, reinterpret_cast<char*>(keyBlock));
    std::copy_n(iv.data(), kDesBlockSize, reinterpret_cast<char*>(chain));
    DES_key_schedule schedule;
    DES_set_key_unchecked(&keyBlock, &schedule);
    std::string output(blocks.size(), '\0');
    DES_ncbc_encrypt(Bytes(blocks), Bytes(output), static_cast<long>(blocks.size()), &schedule, &chain,
                     encrypt ? DES_ENCRYPT : DES_DECRYPT);
    if (encrypt) return output;

    const size_t padding = output.empty() ? 0 : static_cast<unsigned char>(output.back());
    if (padding == 0 || padding > kDesBlockSize || padding > output.size() ||
        std::any_of(output.end() - static_cast<std::ptrdiff_t>(padding), output.end(),
                    [&](char byte) { return static_cast<unsigned char>(byte) != padding; })) {
        throw CryptoError("The data is not made of whole, well-padded cipher blocks");
    }
    output.resize(output.size() - padding);
    return output;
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
    unsigned char digest[MD5_DIGEST_LENGTH];
    MD5(Bytes(bytes), bytes.size(), digest);
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * sizeof digest);
    for (const unsigned char byte : digest) {
        hex += kDigits[byte / kDigits.size()];
        hex += kDigits[byte % kDigits.size()];
    }
    return hex;
}

}  // namespace twofold
