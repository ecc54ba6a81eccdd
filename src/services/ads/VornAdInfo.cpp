/*
 * Holds one ad read from the service's JSON, claims its reward and loads its picture. A load goes
 * through UResources to SetPic, which decodes the bytes, makes the QR code and then saves the
 * picture in the ad's own folder. The asynchronous callbacks hold a shared pointer to the ad, so
 * it lives until they have run.
 */
#include "services/ads/VornAdInfo.h"

#include "client/core/Client.h"
#include "client/ports/DialogPort.h"
#include "engine/core/Log.h"
#include "engine/net/Web.h"
#include "engine/scene/Engine.h"
#include "foundation/resources/UResources.h"
#include "foundation/util/QRGenerator.h"
#include "services/ads/VornAds.h"

namespace twofold {
namespace {

void LogPictureFailure(std::string_view error) {
    Log::Error("Download Texture Fail! Error:{}", error);
}

}  // namespace

// The path is built from ID, which works because ID is declared, and so initialised, before it.
// The fallback type is 0, which is neither Install nor View.
VornAdInfo::VornAdInfo(const JObject& data)
    : ID(data["id"].AsInt()),
      ADType(data["type"].OptEnum(VornAdType{})),
      ADUrl(data["url"].AsString()),
      ImageUrl(data["img"].AsString()),
      IsRewarded(data["rewarded"].OptBool()),
      texturePath(fmt::format("{0}/ADImages/{1}", Engine::Ins()->DataDir(), ID)) {}

JObject VornAdInfo::ToJson() const {
    return {
        {"id", ID}, {"type", static_cast<int>(ADType)}, {"url", ADUrl}, {"img", ImageUrl}, {"rewarded", IsRewarded}};
}

void VornAdInfo::GetReward(std::function<void(bool)> onDone) {
    VornAds::RequestAPI(VornAds::NewForm().AddField("adv_id", std::to_string(ID)), "/api/Adv/get_adv_reward",
                        [self = shared_from_this(), onDone](bool ok, const JToken& data, const std::string& error) {
                            if (ok) {
                                self->IsRewarded = true;
                            } else {
                                Client::Ins()->Dialogs().ShowTip(error);
                            }
                            // The answer comes from the reply's own `reward` field, not from `ok`.
                            // A claim accepted without that field sets IsRewarded and still passes
                            // false. A failed request carries no data, which gives false too.
                            if (onDone) onDone(data.OptObject()["reward"].GetBool().value_or(false));
                        });
}

void VornAdInfo::LoadADTextureAysnc(std::function<void()> onDone) {
    // A picture that is already loaded, or an ad without a picture address, needs no download and
    // is no error; only a wanted picture with an unusable address is logged.
    const bool isWanted = !ADTexture && !ImageUrl.empty();
    if (isWanted && IsWebAddress(ImageUrl)) {
        UResources::LoadAssetAsync(texturePath + "/", ImageUrl,
                                   [self = shared_from_this(), onDone](WebRequestPtr request) {
                                       self->SetPic(*request);
                                       if (onDone) onDone();
                                   });
        return;
    }
    if (isWanted) LogPictureFailure("not an http or https address");
    if (onDone) onDone();
}

void VornAdInfo::SetPic(const WebRequest& request) {
    if (!request.Error().empty()) return LogPictureFailure(request.Error());
    try {
        ADTexture = Sprite::FromImageBytes(ImageUrl, request.Body());
    } catch (const std::runtime_error& notAPicture) {
        return LogPictureFailure(notAPicture.what());
    }
    MergeQRCode();
    // Comes last, so a failed download or bytes that are no picture are never saved in the cache.
    UResources::SaveAsset(texturePath + "/", ImageUrl, request);
}

void VornAdInfo::MergeQRCode() {
    QRCodeTexture = QRGenerator::EncodeString(ADUrl);
}

}  // namespace twofold
