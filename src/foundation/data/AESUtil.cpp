/*
 * Turns plain bytes into padded, enciphered Base64 and back. The file and form helpers all pass
 * through Encrypt and Decrypt, so they share one format. The Default forms load key and IV
 * together from one asset on each call, and hold no state between calls.
 */
#include "foundation/data/AESUtil.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Cipher.h"
#include "engine/net/WebForm.h"
#include "engine/storage/Files.h"
#include "foundation/data/CipherKey.h"

namespace twofold {

std::string AESUtil::Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    std::string blocks(plain);
    // Rounds up to whole blocks: with 16-byte blocks, 20 bytes grow to (20 + 15) / 16 * 16 = 32,
    // while 16 stay 16 and gain no extra block.
    blocks.resize((plain.size() + Aes::kBlockSize - 1) / Aes::kBlockSize * Aes::kBlockSize, '\0');
    return Base64::Encode(Aes::Encrypt(blocks, key, iv));
}

std::string AESUtil::Decrypt(std::string_view base64, std::string_view key, std::string_view iv) {
    std::string plain = Aes::Decrypt(Base64::Decode(base64), key, iv);
    const size_t last = plain.find_last_not_of('\0');
    // An empty result ends here too, so the empty text that DefaultEncrypt gives for an empty
    // value cannot be read back through Decrypt; callers must handle it first.
    if (last == std::string::npos) throw CryptoError("The deciphered data is nothing but padding");
    plain.resize(last + 1);
    return plain;
}

std::string AESUtil::DefaultEncrypt(std::string_view plain) {
    // No blocks need no key, and a large sale empties thousands of records at once.
    if (plain.empty()) return {};
    const auto [key, iv] = AESKey::Default();
    return Encrypt(plain, key, iv);
}

std::string AESUtil::DefaultDecrypt(std::string_view base64) {
    const auto [key, iv] = AESKey::Default();
    return Decrypt(base64, key, iv);
}

std::string AESFileUtil::ReadAllText(const std::string& path, std::string_view key, std::string_view iv) {
    return AESUtil::Decrypt(Files::Read(path), key, iv);
}
void AESFileUtil::WriteAllText(const std::string& path, std::string_view plain, std::string_view key,
                               std::string_view iv) {
    Files::Write(path, AESUtil::Encrypt(plain, key, iv));
}

void WWWFormAESExtention::AddFieldAES(WebForm& form, std::string_view field, std::string_view value) {
    form.AddField(field, AESUtil::DefaultEncrypt(value));
}
void WWWFormAESExtention::AddFieldAESAll(WebForm& form, std::string_view field, std::string_view value) {
    // Only the name is enciphered here, as AddFieldAES enciphers the value.
    AddFieldAES(form, AESUtil::DefaultEncrypt(field), value);
}

}  // namespace twofold
