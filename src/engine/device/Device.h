#pragma once

#include <string>
#include <string_view>

namespace twofold {

// What the game may know about the machine it runs on.
class Device {
public:
    // The language as "en", "es", "zh" and so on; Traditional Chinese is "zht". Empty when it is not known.
    static std::string Language();
    // Overrides the language of the process's locale; empty withdraws that.
    static void SetLanguage(std::string language);

    // Thirty-two hexadecimal digits that stay the same on this machine for the same `salt` and do not give its own id
    // away.
    static std::string Id(std::string_view salt);
};

}  // namespace twofold
