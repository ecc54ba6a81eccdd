#pragma once

#include <string>
#include <string_view>

namespace twofold {

class WebForm;

// AES-CBC with zero padding, as Base64. It serves texts and bytes alike, but trailing zero bytes do not survive.
// Failures throw CryptoError.
namespace AESUtil {
std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view base64, std::string_view key, std::string_view iv);
// With the "AESKey" asset.
std::string DefaultEncrypt(std::string_view plain);
std::string DefaultDecrypt(std::string_view base64);
}  // namespace AESUtil

// Files that hold what AESUtil writes, whether text or bytes.
namespace AESFileUtil {
std::string ReadAllText(const std::string& path, std::string_view key, std::string_view iv);
void WriteAllText(const std::string& path, std::string_view plain, std::string_view key, std::string_view iv);
inline constexpr auto& ReadAllBytes = ReadAllText;
inline constexpr auto& WriteAllBytes = WriteAllText;
}  // namespace AESFileUtil

// Form fields enciphered with the "AESKey" asset: the value alone, or name and value.
namespace WWWFormAESExtention {
void AddFieldAES(WebForm& form, std::string_view field, std::string_view value);
void AddFieldAESAll(WebForm& form, std::string_view field, std::string_view value);
}  // namespace WWWFormAESExtention

}  // namespace twofold
