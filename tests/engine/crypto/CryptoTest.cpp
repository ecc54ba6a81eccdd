/*
 * Checks the ciphers, digest, Base64, deflate and QR code of the engine in two ways: against
 * published vectors, and against other programs that do the same work. Nettle serves as the
 * reference for AES, DES, MD5 and Base64, fed with random input, and zbarimg reads back the QR
 * codes. FromHex turns the written vectors into bytes, and ReferenceAes picks the Nettle cipher
 * for a key's size.
 */
#include <gtest/gtest.h>
#include <nettle/aes.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>

#include <fmt/format.h>

#include <random>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Deflate.h"
#include "engine/crypto/QrCode.h"
#include "engine/storage/Files.h"
#include "support/engine/OutputOf.h"
#include "support/engine/TestPaths.h"

namespace twofold {
namespace {

// Reads two digits for each byte, so "0a1f" gives the bytes 10 and 31. An odd digit at the end
// would become a byte of its own, and std::stoi throws where it finds no hex digit, so the vectors
// must be written in whole pairs.
std::string FromHex(const std::string& digits) {
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(CryptoTest, AesMatchesNistSp800_38A) {
    const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    // One key each of 16, 24 and 32 bytes. The plain text is two blocks long, so the second half
    // of each cipher text also checks the chaining. It is no longer than the plain text, since Aes
    // adds no padding.
    const std::pair<const char*, const char*> vectors[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"},
    };
    for (const auto& [key, cipher] : vectors) {
        EXPECT_EQ(Aes::Encrypt(plain, FromHex(key), iv), FromHex(cipher)) << key;
        EXPECT_EQ(Aes::Decrypt(FromHex(cipher), FromHex(key), iv), plain) << key;
    }
    // Only one argument is wrong in each call: the key, the IV, and then a cipher text of 11
    // bytes. The IV stands in as the key in the last two because its 16 bytes are a valid key
    // size.
    EXPECT_THROW(Aes::Encrypt(plain, "short", iv), CryptoError);
    EXPECT_THROW(Aes::Encrypt(plain, iv, "short"), CryptoError);
    EXPECT_THROW(Aes::Decrypt("not a block", iv, iv), CryptoError);
}

TEST(CryptoTest, DesMatchesFips81AndChecksItsPadding) {
    const std::string key = FromHex("0123456789abcdef");
    const std::string iv = FromHex("1234567890abcdef");
    const std::string plain = "Now is the time for all ";
    const std::string published = FromHex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    const std::string cipher = Des::Encrypt(plain, key, iv);
    // The 24 bytes of text fill three blocks exactly, so padding adds a whole fourth one. Cutting
    // off 8 bytes, the size of the key and also of a block, leaves the published part.
    EXPECT_EQ(cipher.substr(0, cipher.size() - key.size()), published);
    EXPECT_EQ(Des::Decrypt(cipher, key, iv), plain);
    // Without the padding block the last byte decrypted is the space that ends the text, 32, which
    // cannot be a padding length of 1 to 8.
    EXPECT_THROW(Des::Decrypt(published, key, iv), CryptoError);
}

TEST(CryptoTest, Md5MatchesRfc1321) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // These 80 bytes are more than one 64-byte block of MD5, so the state has to carry over into a
    // second.
    EXPECT_EQ(Md5Hex("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(CryptoTest, Base64MatchesRfc4648AndRefusesTheRest) {
    // The lengths cover two padding signs, one, and none, as well as empty input.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text + std::string("\n")), bytes);
    }
    // The bits that a padded group leaves over are not looked at, and blanks may stand anywhere.
    EXPECT_EQ(Base64::Decode("Zh=="), "f");
    EXPECT_EQ(Base64::Decode(" Zm\r\n9v\tYmFy "), "foobar");
    // In turn: padding left out, a single digit in a group, text after a padded group, a sign from
    // the URL alphabet, padding alone, a digit after padding, and bytes outside ASCII.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9-", "====", "Zg=a", "Zm9v\xC3\xA9"})
        EXPECT_THROW(Base64::Decode(text), CryptoError) << text;
}

// The AES of each key size, by the second implementation.
std::string ReferenceAes(const std::string& key, const std::string& iv, const std::string& blocks) {
    // The context pointer refers to one of these locals, so it holds only until the function
    // returns.
    aes128_ctx aes128;
    aes192_ctx aes192;
    aes256_ctx aes256;
    const void* context = nullptr;
    nettle_cipher_func* encrypt = nullptr;
    const auto* bytes = reinterpret_cast<const uint8_t*>(key.data());
    if (key.size() == AES128_KEY_SIZE) {
        aes128_set_encrypt_key(&aes128, bytes);
        context = &aes128;
        encrypt = reinterpret_cast<nettle_cipher_func*>(aes128_encrypt);
    } else if (key.size() == AES192_KEY_SIZE) {
        aes192_set_encrypt_key(&aes192, bytes);
        context = &aes192;
        encrypt = reinterpret_cast<nettle_cipher_func*>(aes192_encrypt);
    } else {
        // Any size other than 16 or 24 lands here and 32 bytes are read from the key, so callers
        // must pass one of the three AES sizes.
        aes256_set_encrypt_key(&aes256, bytes);
        context = &aes256;
        encrypt = reinterpret_cast<nettle_cipher_func*>(aes256_encrypt);
    }
    // Nettle writes the last cipher block back into the IV it is given, so it works on a copy. The
    // blocks must add up to a multiple of 16 bytes, since nothing is padded here.
    std::string chain = iv;
    std::string cipher(blocks.size(), '\0');
    cbc_encrypt(context, encrypt, AES_BLOCK_SIZE, reinterpret_cast<uint8_t*>(chain.data()), blocks.size(),
                reinterpret_cast<uint8_t*>(cipher.data()), reinterpret_cast<const uint8_t*>(blocks.data()));
    return cipher;
}

// Random keys, IVs and lengths, across the block and padding boundaries, against an implementation of its own.
TEST(CryptoTest, CiphersDigestAndBase64AgreeWithASecondImplementation) {
    // The fixed seed gives the same inputs on each run, so a failure can be repeated from its case
    // number.
    std::mt19937 random(7);
    const auto randomBytes = [&](size_t size) {
        std::string bytes(size, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        return bytes;
    };
    // Nettle takes unsigned bytes. The pointer leads into the string itself, so output strings
    // must have their full size beforehand.
    const auto u = [](std::string& bytes) { return reinterpret_cast<uint8_t*>(bytes.data()); };
    for (int test = 0; test < 300; ++test) {
        // 7 and 150 have no common factor, so the 300 cases go through each length from 0 to 149
        // twice.
        const size_t size = test * 7 % 150;
        std::string input = randomBytes(size);
        SCOPED_TRACE(testing::Message() << "case " << test << ", " << size << " bytes");

        md5_ctx md5;
        md5_init(&md5);
        md5_update(&md5, size, u(input));
        std::string digest(MD5_DIGEST_SIZE, '\0');
        md5_digest(&md5, digest.size(), u(digest));
        std::string hex;
        for (const char byte : digest) hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
        EXPECT_EQ(Md5Hex(input), hex);

        // This length counts the padding but no terminating zero: 4 bytes of input need 8
        // characters.
        std::string text(BASE64_ENCODE_RAW_LENGTH(size), '\0');
        base64_encode_raw(text.data(), size, u(input));
        EXPECT_EQ(Base64::Encode(input), text);
        EXPECT_EQ(Base64::Decode(text), input);

        // DES ignores the lowest bit of each key byte, and so does the reference.
        std::string key = randomBytes(8);
        std::string iv = randomBytes(8);
        // The padding is built by hand, each byte holding the number of bytes added: 14 bytes of
        // input get two bytes of value 2, and 16 get eight of value 8.
        std::string padded = input + std::string(8 - size % 8, static_cast<char>(8 - size % 8));
        std::string expected(padded.size(), '\0');
        des_ctx des;
        des_set_key(&des, u(key));
        std::string chain = iv;
        cbc_encrypt(&des, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, u(chain), padded.size(),
                    u(expected), u(padded));
        EXPECT_EQ(Des::Encrypt(input, key, iv), expected);
        // The byte changed moves on with each case, so all eight positions are tried.
        key[test % 8] ^= 1;
        EXPECT_EQ(Des::Decrypt(expected, key, iv), input);

        // Aes takes whole blocks only, so the size is rounded down: 40 gives 32, and anything
        // below 16 gives empty input. The key sizes 16, 24 and 32 take turns, and the 8-byte IV is
        // doubled to fill an AES block.
        const std::string blocks = randomBytes(size / 16 * 16);
        const std::string aesKey = randomBytes(16 + 8 * (test % 3));
        const std::string cipher = ReferenceAes(aesKey, iv + iv, blocks);
        EXPECT_EQ(Aes::Encrypt(blocks, aesKey, iv + iv), cipher);
        EXPECT_EQ(Aes::Decrypt(cipher, aesKey, iv + iv), blocks);
    }
}

TEST(CryptoTest, DeflateWritesARawStream) {
    // The bytes begin with the deflate block itself, with no zlib header before it and no checksum
    // after it.
    EXPECT_EQ(Deflate("hello"), FromHex("cb48cdc9c90700"));
    std::string large;
    // The digits come to 238,890 bytes, well beyond the 32 KiB that deflate can look back over.
    for (int i = 0; i < 50000; ++i) large += std::to_string(i);
    EXPECT_EQ(Inflate(Deflate(large)), large);
    // A stream cut short must be an error, not a shorter text.
    EXPECT_THROW(Inflate(Deflate(large).substr(0, 100)), CryptoError);
}

TEST(CryptoTest, AScannerReadsAQrCodeBack) {
    const TempDir folder;
    for (const std::string text : {"https://example.org/Heroes?id=7&x=%20", ""}) {
        const auto code = QrCode::Encode(text);
        ASSERT_TRUE(code) << text;
        constexpr int kScale = 4;
        const int pixels = code->Size() * kScale;
        // This is the header of a binary PGM picture: width, height and the value of white,
        // followed by one byte for each pixel.
        std::string picture = "P5 " + std::to_string(pixels) + " " + std::to_string(pixels) + " 255\n";
        // Each module becomes a square of 4 by 4 pixels: i from 4 to 7 is column 1 of row 0, and
        // row 1 begins after four lines of pixels.
        for (int i = 0; i < pixels * pixels; ++i)
            picture += code->IsDark(i % pixels / kScale, i / pixels / kScale) ? '\0' : '\xFF';
        Files::Write(folder / "code.pgm", picture);
        // The slash binds tighter than the plus, so the path is joined before it is added to the
        // command. The scanner ends its output with a line break, even for the empty text.
        EXPECT_EQ(OutputOf("zbarimg --quiet --raw --nodbus " + folder / "code.pgm"), text + "\n");
    }
    // Even the largest QR code holds fewer than 3,000 bytes, so no code comes back.
    EXPECT_FALSE(QrCode::Encode(std::string(10000, 'x')));
}

}  // namespace
}  // namespace twofold
