/*
 * Enciphers and deciphers with DES in two layers. The byte functions call the cipher itself, and
 * the text functions add or strip Base64 around them. The file functions join either layer to a
 * read or write of a whole file, and the Default ones take key and IV from the asset.
 */
#include "foundation/data/DESUtil.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Cipher.h"
#include "engine/storage/Files.h"
#include "foundation/data/CipherKey.h"

namespace twofold {
namespace DESUtil {

std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return Base64::Encode(EncryptBytes(text, key, iv));
}
std::string Decrypt(std::string_view base64, std::string_view key, std::string_view iv) {
    return DecryptBytes(Base64::Decode(base64), key, iv);
}
std::string EncryptBytes(std::string_view bytes, std::string_view key, std::string_view iv) {
    return Des::Encrypt(bytes, key, iv);
}
std::string DecryptBytes(std::string_view bytes, std::string_view key, std::string_view iv) {
    return Des::Decrypt(bytes, key, iv);
}
std::string DefaultEncrypt(std::string_view text) {
    // Key and IV come from two separate loads of the asset. The temporary strings live until the
    // call returns, so the views on them stay valid throughout.
    return Encrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV());
}
std::string DefaultDecrypt(std::string_view base64) {
    return Decrypt(base64, DESKey::DefaultKey(), DESKey::DefaultIV());
}
std::string DefaultEncryptBytes(std::string_view bytes) {
    return EncryptBytes(bytes, DESKey::DefaultKey(), DESKey::DefaultIV());
}
std::string DefaultDecryptBytes(std::string_view bytes) {
    return DecryptBytes(bytes, DESKey::DefaultKey(), DESKey::DefaultIV());
}

}  // namespace DESUtil

namespace DESFileUtil {

std::string ReadAllText(const std::string& path, std::string_view key, std::string_view iv) {
    return DESUtil::Decrypt(Files::Read(path), key, iv);
}
void WriteAllText(const std::string& path, std::string_view text, std::string_view key, std::string_view iv) {
    Files::Write(path, DESUtil::Encrypt(text, key, iv));
}
std::string ReadAllBytes(const std::string& path, std::string_view key, std::string_view iv) {
    // The file holds raw cipher bytes here, so one written by WriteAllText, which is Base64, must
    // go through ReadAllText instead.
    return DESUtil::DecryptBytes(Files::Read(path), key, iv);
}
void WriteAllBytes(const std::string& path, std::string_view bytes, std::string_view key, std::string_view iv) {
    Files::Write(path, DESUtil::EncryptBytes(bytes, key, iv));
}
std::string DefaultRead(const std::string& path) {
    // Expects the Base64 form, as DefaultWrite leaves it.
    return DESUtil::DefaultDecrypt(Files::Read(path));
}
void DefaultWrite(const std::string& path, std::string_view text) {
    Files::Write(path, DESUtil::DefaultEncrypt(text));
}
// Takes two paths, unlike its namesake in DESUtil, which takes the text itself.
void DefaultEncrypt(const std::string& sourcePath, const std::string& targetPath) {
    DefaultWrite(targetPath, Files::Read(sourcePath));
}
void DefaultDecrypt(const std::string& sourcePath, const std::string& targetPath) {
    // Deciphering finishes before the write begins, so a CryptoError leaves the target as it was.
    Files::Write(targetPath, DefaultRead(sourcePath));
}

}  // namespace DESFileUtil
}  // namespace twofold
