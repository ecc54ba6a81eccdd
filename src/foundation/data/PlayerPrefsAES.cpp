#include "foundation/data/PlayerPrefsAES.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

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

// The cipher text stored for a key, or nothing for a key never stored or stored empty. Only texts are stored under
// these names, so a number in their place is damage.
std::optional<std::string> StoredText(std::string_view key, const std::string& storedKey) {
    std::string stored = Preferences::GetString(storedKey);
    if (!stored.empty()) return stored;
    if (Preferences::Has(storedKey) && !Preferences::HasString(storedKey))
        throw SaveError(Format("The saved value \"{0}\" holds a number where its cipher text belongs", key));
    return std::nullopt;
}

// A value that deciphers but does not read as its type was not written by the game. Taken for the default it would
// be saved over with the next change, so it stops the start as damage does. A number saved with a decimal comma still
// reads correctly.
template <class Value, class Parse>
Value Parsed(std::string_view key, Value opt, std::string_view type, Parse parse) {
    std::optional<std::string> text = PlayerPrefsAES::Find(key);
    if (!text) return opt;
    if constexpr (!std::is_same_v<Value, bool>) std::ranges::replace(*text, ',', '.');
    std::optional<Value> value = parse(*text);
    if constexpr (std::is_floating_point_v<Value>) {
        if (value && !std::isfinite(*value)) value.reset();
    }
    if (!value) throw SaveError(Format("The saved value \"{0}\" is not {1}", key, type));
    return *value;
}

constexpr std::string_view kWholeNumber = "a whole number";
constexpr std::string_view kFiniteNumber = "a finite number";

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
    const std::optional<std::string> stored = StoredText(key, MD5Util::GetMD5(key));
    if (!stored) return std::nullopt;
    return Decipher(key, *stored, AESKey::Default());
}

std::vector<std::optional<std::string>> PlayerPrefsAES::FindAll(const std::vector<std::string>& keys) {
    // The store and the key asset are read here, since only the deciphering may run beside the main thread.
    std::vector<std::optional<std::string>> values(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) values[i] = StoredText(keys[i], MD5Util::GetMD5(keys[i]));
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
    return Parsed(key, opt, kWholeNumber, [](std::string_view text) { return ParseInt(text); });
}
int64_t PlayerPrefsAES::GetLong(std::string_view key, int64_t opt) {
    return Parsed(key, opt, kWholeNumber, [](std::string_view text) { return ParseLong(text); });
}
float PlayerPrefsAES::GetFloat(std::string_view key, float opt) {
    return Parsed(key, opt, kFiniteNumber, [](std::string_view text) { return ParseFloat(text); });
}
double PlayerPrefsAES::GetDouble(std::string_view key, double opt) {
    return Parsed(key, opt, kFiniteNumber, [](std::string_view text) { return ParseDouble(text); });
}
bool PlayerPrefsAES::GetBool(std::string_view key, bool opt) {
    return Parsed(key, opt, "True or False", [](std::string_view text) { return ParseBool(text); });
}

}  // namespace twofold
