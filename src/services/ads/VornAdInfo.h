#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/json/JCollection.h"

namespace twofold {

class Sprite;
class WebRequest;

enum class VornAdType { Install = 1, View = 2 };

// One of the maker's own ads: a picture, a link shown as a QR code, and a reward that can be claimed once. It is
// always held by a shared pointer.
class VornAdInfo : public IToJson, public std::enable_shared_from_this<VornAdInfo> {
public:
    // Throws when a required member is missing or of the wrong kind.
    explicit VornAdInfo(const JObject& data);
    JObject ToJson() const override;

    // `onDone` learns whether the service granted the reward; a failure is shown as a toast.
    void GetReward(std::function<void(bool)> onDone);
    // Loads the picture and makes the QR code. `onDone` runs in every case, at once or later.
    void LoadADTextureAysnc(std::function<void()> onDone);
    void LoadADTexture() { LoadADTextureAysnc({}); }
    void SetPic(const WebRequest& request);
    void MergeQRCode();

    int ID;
    VornAdType ADType;
    std::string ADUrl;
    std::string ImageUrl;
    bool IsRewarded;
    // Both are null until the picture has arrived.
    std::shared_ptr<const Sprite> ADTexture;
    std::shared_ptr<const Sprite> QRCodeTexture;
    // The folder that caches the picture.
    std::string texturePath;
};

using VornAdInfoPtr = std::shared_ptr<VornAdInfo>;

}  // namespace twofold
