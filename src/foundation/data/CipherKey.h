#pragma once

#include <string>
#include <string_view>

namespace twofold {

// A key and its IV, as the build packs them from config/keys.json into a built-in resource.
struct CipherKey {
    // Never served by a downloaded patch. Throws CryptoError when there is no such resource.
    static CipherKey Load(std::string_view assetName);

    std::string key;
    std::string iv;
};

// The keys of one cipher, by asset name or from its default asset.
template <class Cipher>
struct KeyAsset {
    static std::string Key(std::string_view assetName) { return CipherKey::Load(assetName).key; }
    static std::string IV(std::string_view assetName) { return CipherKey::Load(assetName).iv; }
    static CipherKey Default() { return CipherKey::Load(Cipher::DEFAULT_NAME); }
    static std::string DefaultKey() { return Default().key; }
    static std::string DefaultIV() { return Default().iv; }
};

struct AESKey : KeyAsset<AESKey> {
    static constexpr std::string_view DEFAULT_NAME = "AESKey";
};

struct DESKey : KeyAsset<DESKey> {
    static constexpr std::string_view DEFAULT_NAME = "DESKey";
};

}  // namespace twofold
