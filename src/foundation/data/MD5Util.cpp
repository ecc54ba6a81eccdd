/*
 * Digests bytes or a file's whole content, read into memory first, and compares texts with ASCII
 * letters lowered on both sides.
 */
#include "foundation/data/MD5Util.h"

#include "engine/core/Strings.h"
#include "engine/crypto/Cipher.h"
#include "engine/storage/Files.h"

namespace twofold {

std::string MD5Util::GetMD5(std::string_view bytes) {
    return Md5Hex(bytes);
}
std::string MD5Util::GetMD5ForFile(const std::string& path) {
    return Md5Hex(Files::Read(path));
}

bool MD5Util::EqualIgnoreCase(std::string_view a, std::string_view b) {
    return ToLowerAscii(a) == ToLowerAscii(b);
}

}  // namespace twofold
