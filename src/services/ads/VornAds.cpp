/*
 * Fetches ads from the advertising service and tells whether the hiding window leaves room for
 * them now. A request starts from NewForm, is posted by RequestAPI and returns through
 * HandleReply, which turns transport errors, malformed bodies and refusals into one form of
 * failure. GetAd reads an ad from the data and replaces AdInfo only when that succeeds; reward
 * claims in VornAdInfo use the same request path.
 */
#include "services/ads/VornAds.h"

#include "client/config/ClientConfig.h"
#include "client/core/Client.h"
#include "engine/core/Log.h"
#include "foundation/resources/HttpManager.h"
#include "services/PlatformServices.h"
#include "services/ads/AdShowTime.h"
#include "services/bridge/NativeModule.h"

namespace twofold {
namespace {

constexpr int kSuccess = 1;

void HandleReply(const std::string& error, const std::string& body, const VornAds::DataCallback& onDone) {
    if (!error.empty()) {
        Log::Error("[VornAds] {}", error);
        return onDone(false, {}, error);
    }
    const JToken reply = JToken::OptParse(body);
    if (!reply.IsObject()) return onDone(false, {}, "返回值为空");
    // A reply without a code counts as a refusal as well, and the service's own message is passed
    // on as the error.
    if (reply["code"].GetInt() != kSuccess) return onDone(false, {}, reply["msg"].OptString());
    onDone(true, reply["data"], "");
}

// Null, with the reason in `error`, when the data is no ad.
VornAdInfoPtr ReadAd(const JToken& data, std::string& error) {
    try {
        return std::make_shared<VornAdInfo>(data.AsObject());
    } catch (const std::exception& fault) {
        // The VornAdInfo constructor throws on bad data. Caught here, the fault becomes an error
        // text that GetAd can hand to its caller like any other failure.
        error = fault.what();
        Log::Error("[VornAds] {}", error);
        return nullptr;
    }
}

}  // namespace

void VornAds::GetAd(AdCallback onDone) {
    RequestAPI(NewForm(), "/api/Adv/get_adv",
               [self = Ref(this), onDone](bool ok, const JToken& data, std::string error) {
                   if (!self) return;
                   const VornAdInfoPtr ad = ok ? ReadAd(data, error) : nullptr;
                   if (ad) self->AdInfo = ad;
                   if (onDone) onDone(ad != nullptr, ad, error);
               });
}

bool VornAds::IsShow() const {
    const auto& hideTime = Client::Ins()->Config->AdHideTime;
    // Without a configured window ads may show at any time.
    return !hideTime || AdShowTime(*hideTime).IsShow(DateTime::Now());
}

WebForm VornAds::NewForm() {
    const Client& client = *Client::Ins();
    return WebForm().AddField("app_id", client.Config->VornAppID).AddField("udid", client.Native->GetDeviceID());
}

void VornAds::RequestAPI(const WebForm& form, const std::string& path, DataCallback onDone) {
    HttpManager::SimplePost(
        ServiceAddress(PlatformServices::Ins()->Addresses.AdServiceURL, path), form,
        [onDone](const std::string& error, const WebRequest& reply) { HandleReply(error, reply.Body(), onDone); });
}

}  // namespace twofold
