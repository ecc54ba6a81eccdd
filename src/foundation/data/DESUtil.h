#pragma once

#include <string>
#include <string_view>

namespace twofold {

// DES-CBC with PKCS#7 padding, for the client configuration and the patch index. The text forms are Base64 and
// the byte forms raw; the Default forms use the "DESKey" asset. Failures throw CryptoError.
namespace DESUtil {
std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view base64, std::string_view key, std::string_view iv);
std::string EncryptBytes(std::string_view bytes, std::string_view key, std::string_view iv);
std::string DecryptBytes(std::string_view bytes, std::string_view key, std::string_view iv);
std::string DefaultEncrypt(std::string_view text);
std::string DefaultDecrypt(std::string_view base64);
std::string DefaultEncryptBytes(std::string_view bytes);
std::string DefaultDecryptBytes(std::string_view bytes);
}  // namespace DESUtil

// Files that hold what DESUtil writes.
namespace DESFileUtil {
std::string ReadAllText(const std::string& path, std::string_view key, std::string_view iv);
void WriteAllText(const std::string& path, std::string_view text, std::string_view key, std::string_view iv);
std::string ReadAllBytes(const std::string& path, std::string_view key, std::string_view iv);
void WriteAllBytes(const std::string& path, std::string_view bytes, std::string_view key, std::string_view iv);
std::string DefaultRead(const std::string& path);
void DefaultWrite(const std::string& path, std::string_view text);
void DefaultEncrypt(const std::string& sourcePath, const std::string& targetPath);
void DefaultDecrypt(const std::string& sourcePath, const std::string& targetPath);
}  // namespace DESFileUtil

}  // namespace twofold
