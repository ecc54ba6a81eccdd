#pragma once

#include "engine/assets/Assets.h"

namespace twofold {

// A text resource, written by the packer.
struct TextAsset {
    static constexpr AssetKind kKind{"text", ".txt"};
    static std::shared_ptr<const TextAsset> Parse(const AssetFile& file) {
        return std::make_shared<TextAsset>(TextAsset{file.bytes, file.file});
    }

    std::string text;
    // Where it came from, for messages.
    std::string file;
};

}  // namespace twofold
