#include "foundation/data/PlayerPrefsAES.h"

#include <algorithm>

#include "engine/core/Parallel.h"
#include "engine/crypto/Cipher.h"
#include "engine/storage/Preferences.h"
#include "foundation/data/AESUtil.h"
#include "foundation/data/CipherKey.h"
#include "foundation/data/MD5Util.h"
#include "foundation/localization/Format.h"
#include "foundation/localization/ParseValue.h"

namespace twofold {
namespace {

std::string Decipher(std::string_view key, std::string_view stored, const CipherKey& cipherKey) {
    try {
        return AESUtil::Decrypt(stored, cipherKey.key, cipherKey.iv);
    } catch (const CryptoError& error) {
        throw SaveError(Format("The saved value \"{0}\" cannot be deciphered: {1}", key, error.what()));
    }
}

// A number saved with a decimal comma still reads correctly.
std::string NumberText(std::string_view key) {
    std::string text = PlayerPrefsAES::GetString(key);
    std::ranges::replace(text, ',', '.');
    return text;
}

}  // namespace

void PlayerPrefsAES::SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(MD5Util::GetMD5(key), value.empty() ? "" : AESUtil::DefaultEncrypt(value));
}
void PlayerPrefsAES::SetInt(std::string_view key, int value) {
    SetString(key, ToInvariantText(value));
}
void PlayerPrefsAES::SetLong(std::string_view key, int64_t value) {
    SetString(key, ToInvariantText(value));
}
void PlayerPrefsAES::SetFloat(std::string_view key, float value) {
    SetString(key, ToStoredText(value, key));
}
void PlayerPrefsAES::SetDouble(std::string_view key, double value) {
    SetString(key, ToStoredText(value, key));
}
void PlayerPrefsAES::SetBool(std::string_view key, bool value) {
    SetString(key, ToInvariantText(value));
}

std::optional<std::string> PlayerPrefsAES::Find(std::string_view key) {
    const std::string stored = Preferences::GetString(MD5Util::GetMD5(key));
    if (stored.empty()) return std::nullopt;
    return Decipher(key, stored, AESKey::Default());
}

std::vector<std::optional<std::string>> PlayerPrefsAES::FindAll(const std::vector<std::string>& keys) {
    // The store and the key asset are read here, since only the deciphering may run beside the main thread.
    std::vector<std::optional<std::string>> values(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        if (std::string stored = Preferences::GetString(MD5Util::GetMD5(keys[i])); !stored.empty()) {
            values[i] = std::move(stored);
        }
    }
    const CipherKey cipherKey = AESKey::Default();
    ForEachInParallel(values.size(), [&](size_t i) {
        if (values[i]) values[i] = Decipher(keys[i], *values[i], cipherKey);
    });
    return values;
}

std::string PlayerPrefsAES::GetString(std::string_view key, std::string_view opt) {
    return Find(key).value_or(std::string(opt));
}
int PlayerPrefsAES::GetInt(std::string_view key, int opt) {
    return ParseInt(NumberText(key)).value_or(opt);
}
int64_t PlayerPrefsAES::GetLong(std::string_view key, int64_t opt) {
    return ParseLong(NumberText(key)).value_or(opt);
}
float PlayerPrefsAES::GetFloat(std::string_view key, float opt) {
    return ParseFloat(NumberText(key)).value_or(opt);
}
double PlayerPrefsAES::GetDouble(std::string_view key, double opt) {
    return ParseDouble(NumberText(key)).value_or(opt);
}
bool PlayerPrefsAES::GetBool(std::string_view key, bool opt) {
    return ParseBool(GetString(key)).value_or(opt);
}

}  // namespace twofold
