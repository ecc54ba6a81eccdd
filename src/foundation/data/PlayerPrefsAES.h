#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/SaveError.h"

namespace twofold {

// The player's progress in the preference store: each name hidden behind its MD5 digest, each value enciphered
// with the build's AES key. Numbers are stored the same way in every interface language.
//
// A getter gives `opt` for a key that is missing or empty. A value that cannot be deciphered, or that does not read as
// the getter's type (a number that is not finite among them), throws SaveError instead, so that damaged progress is
// never taken for a new game and written over.
class PlayerPrefsAES {
public:
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, int64_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetDouble(std::string_view key, double value);
    static void SetBool(std::string_view key, bool value);

    static std::optional<std::string> Find(std::string_view key);
    // Find for each key, deciphering on all cores.
    static std::vector<std::optional<std::string>> FindAll(const std::vector<std::string>& keys);
    static std::string GetString(std::string_view key, std::string_view opt = {});
    static int GetInt(std::string_view key, int opt = 0);
    static int64_t GetLong(std::string_view key, int64_t opt = 0);
    static float GetFloat(std::string_view key, float opt = 0);
    static double GetDouble(std::string_view key, double opt = 0);
    static bool GetBool(std::string_view key, bool opt = false);
};

}  // namespace twofold
