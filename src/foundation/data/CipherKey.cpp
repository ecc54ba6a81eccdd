#include "foundation/data/CipherKey.h"

#include "engine/assets/TextAsset.h"
#include "engine/crypto/Cipher.h"
#include "foundation/json/Json.h"

namespace twofold {
namespace {

// Lets the engine keep a key once it is parsed, since every saved value needs it.
struct KeyFile {
    static constexpr AssetKind kKind = TextAsset::kKind;
    static std::shared_ptr<const KeyFile> Parse(const AssetFile& file) {
        const JObject json = JObject::OptParse(file.bytes);
        return std::make_shared<KeyFile>(KeyFile{{json["key"].OptString(), json["iv"].OptString()}});
    }

    CipherKey content;
};

}  // namespace

CipherKey CipherKey::Load(std::string_view assetName) {
    const auto file = Assets::Load<KeyFile>(assetName);
    if (!file) throw CryptoError("The key asset " + std::string(assetName) + " is missing");
    return file->content;
}

}  // namespace twofold
