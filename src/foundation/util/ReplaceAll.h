#pragma once

#include <string>
#include <string_view>

namespace twofold {

// The text with every occurrence of `from`, which is not empty, turned into `to`.
inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace twofold
