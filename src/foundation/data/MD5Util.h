#pragma once

#include <string>
#include <string_view>

// MD5 digests as 32 lower-case hexadecimal digits.
namespace twofold::MD5Util {

std::string GetMD5(std::string_view bytes);
// Throws StorageError when the file cannot be read.
std::string GetMD5ForFile(const std::string& path);
bool EqualIgnoreCase(std::string_view a, std::string_view b);

}  // namespace twofold::MD5Util
