#include "engine/crypto/Cipher.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

#if defined(__x86_64__)
#include <wmmintrin.h>
#endif

namespace twofold {
namespace {

constexpr size_t kDesBlockSize = 8;

void RequireBlocks(std::string_view input, std::string_view iv, size_t blockSize) {
    if (iv.size() != blockSize)
        throw CryptoError(fmt::format("The IV must have {} bytes, not {}", blockSize, iv.size()));
    if (input.size() % blockSize != 0) throw CryptoError("The data is not made of whole, well-padded cipher blocks");
}

#if defined(__x86_64__)
// AES by the processor's own instructions: the plain rounds below take far longer, which a bag of thousands of saved
// items would feel at the start.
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

// AES as FIPS-197 writes it, a byte at a time, for processors without the instructions. The state is the block in its
// own order: byte 4 * column + row.
class PlainAes {
public:
    PlainAes(std::string_view key) {
        const int wordsOfKey = static_cast<int>(key.size() / 4);
        rounds_ = wordsOfKey + 6;
        std::memcpy(keys_, key.data(), key.size());
        std::uint8_t constant = 1;
        for (int i = wordsOfKey; i < 4 * (rounds_ + 1); ++i) {
            std::uint8_t word[4];
            std::memcpy(word, keys_ + 4 * (i - 1), 4);
            if (i % wordsOfKey == 0) {
                const std::uint8_t first = word[0];
                for (int at = 0; at < 3; ++at) word[at] = Box().forward[word[at + 1]];
                word[3] = Box().forward[first];
                word[0] ^= constant;
                constant = Times2(constant);
            } else if (wordsOfKey > 6 && i % wordsOfKey == 4) {
                for (std::uint8_t& byte : word) byte = Box().forward[byte];
            }
            for (int at = 0; at < 4; ++at) keys_[4 * i + at] = keys_[4 * (i - wordsOfKey) + at] ^ word[at];
        }
    }

    void Encrypt(std::string_view input, std::string& output, std::string_view iv) const {
        std::uint8_t chain[Aes::kBlockSize];
        std::memcpy(chain, iv.data(), Aes::kBlockSize);
        for (std::size_t at = 0; at < input.size(); at += Aes::kBlockSize) {
            std::uint8_t state[Aes::kBlockSize];
            for (std::size_t i = 0; i < Aes::kBlockSize; ++i)
                state[i] = static_cast<std::uint8_t>(input[at + i]) ^ chain[i];
            AddRoundKey(state, 0);
            for (int round = 1; round <= rounds_; ++round) {
                for (std::uint8_t& byte : state) byte = Box().forward[byte];
                ShiftRows(state, 1);
                if (round < rounds_) MixColumns(state, {2, 3, 1, 1});
                AddRoundKey(state, round);
            }
            std::memcpy(chain, state, Aes::kBlockSize);
            std::memcpy(output.data() + at, state, Aes::kBlockSize);
        }
    }

    void Decrypt(std::string_view input, std::string& output, std::string_view iv) const {
        std::uint8_t chain[Aes::kBlockSize];
        std::memcpy(chain, iv.data(), Aes::kBlockSize);
        for (std::size_t at = 0; at < input.size(); at += Aes::kBlockSize) {
            std::uint8_t state[Aes::kBlockSize];
            std::memcpy(state, input.data() + at, Aes::kBlockSize);
            AddRoundKey(state, rounds_);
            for (int round = rounds_ - 1; round >= 0; --round) {
                ShiftRows(state, 3);
                for (std::uint8_t& byte : state) byte = Box().inverse[byte];
                AddRoundKey(state, round);
                if (round > 0) MixColumns(state, {14, 11, 13, 9});
            }
            for (std::size_t i = 0; i < Aes::kBlockSize; ++i) {
                output[at + i] = static_cast<char>(state[i] ^ chain[i]);
                chain[i] = static_cast<std::uint8_t>(input[at + i]);
            }
        }
    }

private:
    static constexpr int kMostRounds = 14;

    struct SubstitutionBox {
        std::uint8_t forward[256];
        std::uint8_t inverse[256];
    };

    static std::uint8_t Times2(std::uint8_t byte) {
        return static_cast<std::uint8_t>(byte << 1 ^ ((byte & 0x80) != 0 ? 0x1b : 0));
    }

    // Multiplication in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
    static std::uint8_t Times(std::uint8_t a, std::uint8_t b) {
        std::uint8_t product = 0;
        for (; b != 0; b >>= 1, a = Times2(a))
            if ((b & 1) != 0) product ^= a;
        return product;
    }

    // The box is the multiplicative inverse followed by the affine map, worked out once rather than written out.
    static const SubstitutionBox& Box() {
        static const SubstitutionBox box = [] {
            SubstitutionBox made{};
            for (int value = 0; value < 256; ++value) {
                std::uint8_t inverse = 0;
                for (int other = 1; other < 256 && value != 0; ++other) {
                    if (Times(static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(other)) == 1) {
                        inverse = static_cast<std::uint8_t>(other);
                        break;
                    }
                }
                const auto rotated = [&](int by) { return std::rotl(inverse, by); };
                const auto substituted =
                    static_cast<std::uint8_t>(inverse ^ rotated(1) ^ rotated(2) ^ rotated(3) ^ rotated(4) ^ 0x63);
                made.forward[value] = substituted;
                made.inverse[substituted] = static_cast<std::uint8_t>(value);
            }
            return made;
        }();
        return box;
    }

    void AddRoundKey(std::uint8_t* state, int round) const {
        for (std::size_t i = 0; i < Aes::kBlockSize; ++i) state[i] ^= keys_[Aes::kBlockSize * round + i];
    }

    // Row r moves r columns to the left, or with a step of 3 as many to the right, which undoes it.
    static void ShiftRows(std::uint8_t* state, int step) {
        std::uint8_t before[Aes::kBlockSize];
        std::memcpy(before, state, Aes::kBlockSize);
        for (int row = 1; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                state[4 * column + row] = before[4 * ((column + step * row) % 4) + row];
    }

    // Each column is multiplied by the matrix whose rows are the factors turned right one place a row.
    static void MixColumns(std::uint8_t* state, std::array<std::uint8_t, 4> factors) {
        for (int column = 0; column < 4; ++column) {
            std::uint8_t* bytes = state + 4 * column;
            std::uint8_t mixed[4] = {};
            for (int row = 0; row < 4; ++row)
                for (int at = 0; at < 4; ++at) mixed[row] ^= Times(factors[(at - row + 4) % 4], bytes[at]);
            std::memcpy(bytes, mixed, 4);
        }
    }

    std::uint8_t keys_[Aes::kBlockSize * (kMostRounds + 1)];
    int rounds_;
};

std::string RunAes(bool encrypt, std::string_view input, std::string_view key, std::string_view iv,
                   Aes::Rounds rounds) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32)
        throw CryptoError(fmt::format("An AES key must have 16, 24 or 32 bytes, not {}", key.size()));
    RequireBlocks(input, iv, Aes::kBlockSize);
    std::string output(input.size(), '\0');
#if defined(__x86_64__)
    if (rounds == Aes::Rounds::kFastest && AesRounds::Available()) {
        const AesRounds processor(key, !encrypt);
        if (encrypt) {
            processor.Encrypt(input, output, iv);
        } else {
            processor.Decrypt(input, output, iv);
        }
        return output;
    }
#endif
    const PlainAes plain(key);
    if (encrypt) {
        plain.Encrypt(input, output, iv);
    } else {
        plain.Decrypt(input, output, iv);
    }
    return output;
}

// DES as FIPS 46-3 writes it. The tables number the bits of their input from 1, the most significant, as it does.
class PlainDes {
public:
    // The key's parity bits, the last of each byte, are left out by the first choice and never looked at.
    explicit PlainDes(std::string_view key) {
        static constexpr std::uint8_t kFirstChoice[56] = {
            57, 49, 41, 33, 25, 17, 9,  1, 58, 50, 42, 34, 26, 18, 10, 2, 59, 51, 43, 35, 27, 19, 11, 3, 60, 52, 44, 36,
            63, 55, 47, 39, 31, 23, 15, 7, 62, 54, 46, 38, 30, 22, 14, 6, 61, 53, 45, 37, 29, 21, 13, 5, 28, 20, 12, 4};
        static constexpr std::uint8_t kSecondChoice[48] = {
            14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
            41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
        static constexpr int kShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
        const std::uint64_t chosen = Permute(Number(key.data()), 64, kFirstChoice);
        std::uint32_t left = static_cast<std::uint32_t>(chosen >> 28);
        std::uint32_t right = static_cast<std::uint32_t>(chosen & 0xFFFFFFF);
        const auto rotate = [](std::uint32_t half, int by) { return (half << by | half >> (28 - by)) & 0xFFFFFFF; };
        for (int round = 0; round < 16; ++round) {
            left = rotate(left, kShifts[round]);
            right = rotate(right, kShifts[round]);
            keys_[round] = Permute(std::uint64_t{left} << 28 | right, 56, kSecondChoice);
        }
    }

    void Encrypt(std::string_view input, std::string& output, std::string_view iv) const {
        std::uint64_t chain = Number(iv.data());
        for (std::size_t at = 0; at < input.size(); at += kDesBlockSize) {
            chain = Block(Number(input.data() + at) ^ chain, false);
            Store(chain, output.data() + at);
        }
    }

    void Decrypt(std::string_view input, std::string& output, std::string_view iv) const {
        std::uint64_t chain = Number(iv.data());
        for (std::size_t at = 0; at < input.size(); at += kDesBlockSize) {
            const std::uint64_t cipher = Number(input.data() + at);
            Store(Block(cipher, true) ^ chain, output.data() + at);
            chain = cipher;
        }
    }

private:
    static std::uint64_t Number(const char* bytes) {
        std::uint64_t number = 0;
        for (std::size_t i = 0; i < kDesBlockSize; ++i) number = number << 8 | static_cast<std::uint8_t>(bytes[i]);
        return number;
    }

    static void Store(std::uint64_t number, char* bytes) {
        for (std::size_t i = 0; i < kDesBlockSize; ++i)
            bytes[i] = static_cast<char>(number >> (8 * (kDesBlockSize - 1 - i)));
    }

    static std::uint64_t Permute(std::uint64_t input, int inputBits, std::span<const std::uint8_t> table) {
        std::uint64_t output = 0;
        for (const std::uint8_t bit : table) output = output << 1 | (input >> (inputBits - bit) & 1);
        return output;
    }

    static constexpr std::uint8_t kInitial[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                                                  62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                                                  57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                                                  61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

    // The last permutation undoes the first.
    static const std::array<std::uint8_t, 64>& Final() {
        static const auto table = [] {
            std::array<std::uint8_t, 64> made{};
            for (int at = 0; at < 64; ++at) made[kInitial[at] - 1] = static_cast<std::uint8_t>(at + 1);
            return made;
        }();
        return table;
    }

    static std::uint32_t Feistel(std::uint32_t half, std::uint64_t key) {
        static constexpr std::uint8_t kExpansion[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
                                                        12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                                                        22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};
        static constexpr std::uint8_t kBoxes[8][64] = {
            {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
             13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
             3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
            {15, 1,  8,  14, 6,  11, 3,  4, 9,  7,  2, 13, 12, 0,  5,  10, 3,  13, 4,  7, 15, 2,
             8,  14, 12, 0,  1,  10, 6,  9, 11, 5,  0, 14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,
             9,  3,  2,  15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6,  7,  12, 0,  5,  14, 9},
            {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
             6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
             5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
            {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
             0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
             5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
            {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
             13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
             6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
            {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
             9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
             1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
            {4, 11, 2,  14, 15, 0,  8,  13, 3, 12, 9,  7, 5,  10, 6,  1,  13, 0,  11, 7,  4, 9,
             1, 10, 14, 3,  5,  12, 2,  15, 8, 6,  1,  4, 11, 13, 12, 3,  7,  14, 10, 15, 6, 8,
             0, 5,  9,  2,  6,  11, 13, 8,  1, 4,  10, 7, 9,  5,  0,  15, 14, 2,  3,  12},
            {13, 2, 8,  4, 6, 15, 11, 1,  10, 9,  3, 14, 5,  0,  12, 7,  1,  15, 13, 8, 10, 3,
             7,  4, 12, 5, 6, 11, 0,  14, 9,  2,  7, 11, 4,  1,  9,  12, 14, 2,  0,  6, 10, 13,
             15, 3, 5,  8, 2, 1,  14, 7,  4,  10, 8, 13, 15, 12, 9,  0,  3,  5,  6,  11},
        };
        static constexpr std::uint8_t kPermutation[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23,
                                                          26, 5, 18, 31, 10, 2,  8,  24, 14, 32, 27,
                                                          3,  9, 19, 13, 30, 6,  22, 11, 4,  25};
        const std::uint64_t mixed = Permute(half, 32, kExpansion) ^ key;
        std::uint32_t substituted = 0;
        for (int box = 0; box < 8; ++box) {
            // Of each six bits, the outer two choose the row and the inner four the column.
            const auto six = static_cast<unsigned>(mixed >> (42 - 6 * box) & 0x3F);
            const unsigned row = (six >> 4 & 2) | (six & 1);
            const unsigned column = six >> 1 & 0xF;
            substituted = substituted << 4 | kBoxes[box][16 * row + column];
        }
        return static_cast<std::uint32_t>(Permute(substituted, 32, kPermutation));
    }

    std::uint64_t Block(std::uint64_t block, bool decrypt) const {
        const std::uint64_t permuted = Permute(block, 64, kInitial);
        std::uint32_t left = static_cast<std::uint32_t>(permuted >> 32);
        std::uint32_t right = static_cast<std::uint32_t>(permuted);
        for (int round = 0; round < 16; ++round) {
            const std::uint32_t next = left ^ Feistel(right, keys_[decrypt ? 15 - round : round]);
            left = right;
            right = next;
        }
        // The halves leave the last round swapped.
        return Permute(std::uint64_t{right} << 32 | left, 64, Final());
    }

    std::uint64_t keys_[16];
};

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

    const PlainDes des(key);
    std::string output(blocks.size(), '\0');
    if (encrypt) {
        des.Encrypt(blocks, output, iv);
        return output;
    }
    des.Decrypt(blocks, output, iv);

    const size_t padding = output.empty() ? 0 : static_cast<unsigned char>(output.back());
    if (padding == 0 || padding > kDesBlockSize || padding > output.size() ||
        std::any_of(output.end() - static_cast<std::ptrdiff_t>(padding), output.end(),
                    [&](char byte) { return static_cast<unsigned char>(byte) != padding; })) {
        throw CryptoError("The data is not made of whole, well-padded cipher blocks");
    }
    output.resize(output.size() - padding);
    return output;
}

// MD5 as RFC 1321 writes it.
std::array<std::uint8_t, 16> Md5(std::string_view bytes) {
    static constexpr int kShifts[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                        5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                        4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                        6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    // The integer part of 2^32 times the sine of 1, 2, ... 64 radians, as the RFC defines its table.
    static const auto kSines = [] {
        std::array<std::uint32_t, 64> sines{};
        for (int i = 0; i < 64; ++i) sines[i] = static_cast<std::uint32_t>(std::fabs(std::sin(i + 1.0)) * 4294967296.0);
        return sines;
    }();

    std::uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const auto digestBlock = [&](const char* block) {
        std::uint32_t words[16];
        for (int i = 0; i < 16; ++i) {
            words[i] = 0;
            for (int byte = 3; byte >= 0; --byte)
                words[i] = words[i] << 8 | static_cast<std::uint8_t>(block[4 * i + byte]);
        }
        std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        for (int i = 0; i < 64; ++i) {
            std::uint32_t mixed;
            int word;
            if (i < 16) {
                mixed = (b & c) | (~b & d);
                word = i;
            } else if (i < 32) {
                mixed = (b & d) | (c & ~d);
                word = (5 * i + 1) % 16;
            } else if (i < 48) {
                mixed = b ^ c ^ d;
                word = (3 * i + 5) % 16;
            } else {
                mixed = c ^ (b | ~d);
                word = 7 * i % 16;
            }
            const std::uint32_t rotated = std::rotl(a + mixed + kSines[i] + words[word], kShifts[i]);
            a = d;
            d = c;
            c = b;
            b += rotated;
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    };

    // The whole blocks of the message are read where they lie; the rest is followed by a 1 bit, zeros up to 8 bytes
    // short of a whole block, and the length in bits, least significant byte first.
    const std::size_t whole = bytes.size() / 64 * 64;
    for (std::size_t at = 0; at < whole; at += 64) digestBlock(bytes.data() + at);
    std::string last(bytes.substr(whole));
    last += '\x80';
    last.append((64 + 56 - last.size() % 64) % 64, '\0');
    const std::uint64_t bits = std::uint64_t{bytes.size()} * 8;
    for (int i = 0; i < 8; ++i) last += static_cast<char>(bits >> (8 * i));
    for (std::size_t at = 0; at < last.size(); at += 64) digestBlock(last.data() + at);
    std::array<std::uint8_t, 16> digest;
    for (int i = 0; i < 16; ++i) digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (8 * (i % 4)));
    return digest;
}

}  // namespace

std::string Aes::Encrypt(std::string_view blocks, std::string_view key, std::string_view iv, Rounds rounds) {
    return RunAes(true, blocks, key, iv, rounds);
}
std::string Aes::Decrypt(std::string_view blocks, std::string_view key, std::string_view iv, Rounds rounds) {
    return RunAes(false, blocks, key, iv, rounds);
}
std::string Des::Encrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunDes(true, bytes, key, iv);
}
std::string Des::Decrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunDes(false, bytes, key, iv);
}

std::string Md5Hex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(32);
    for (const std::uint8_t byte : Md5(bytes)) {
        hex += kDigits[byte / kDigits.size()];
        hex += kDigits[byte % kDigits.size()];
    }
    return hex;
}

}  // namespace twofold
