#include "pack/PackSecrets.h"

#include "engine/assets/TextAsset.h"
#include "engine/storage/Files.h"
#include "foundation/data/AESUtil.h"
#include "foundation/data/CipherKey.h"
#include "foundation/data/DESUtil.h"
#include "foundation/json/Json.h"

namespace twofold {
namespace {

// Runs `use` on a file's text, and names the file in whatever goes wrong.
template <class Use>
auto WithFile(const std::string& file, Use use) {
    const std::string text = Files::Read(file);
    try {
        return use(text);
    } catch (const std::runtime_error& error) {
        throw ContentError(file, 0, error.what());
    }
}

CipherKey PackKey(const PackJob& job, std::string_view name, decltype(DESUtil::Encrypt) encrypt) {
    return WithFile(job.keys, [&](const std::string& text) {
        const JObject json = JToken::Parse(text)[name].AsObject();
        const CipherKey secret{json["key"].AsString(), json["iv"].AsString()};
        // A key that the cipher refuses fails the build here rather than the player's first save.
        encrypt(name, secret.key, secret.iv);
        job.Write(TextAsset::kKind.FileOf(name), json.ToString());
        return secret;
    });
}

}  // namespace

void PackSecrets(const PackJob& job) {
    PackKey(job, AESKey::DEFAULT_NAME, AESUtil::Encrypt);
    const CipherKey des = PackKey(job, DESKey::DEFAULT_NAME, DESUtil::Encrypt);
    WithFile(job.source / "config/client.json", [&](const std::string& text) {
        JToken::Parse(text).AsObject();
        job.Write(TextAsset::kKind.FileOf("ClientConfig"), DESUtil::Encrypt(text, des.key, des.iv));
    });
}

}  // namespace twofold
