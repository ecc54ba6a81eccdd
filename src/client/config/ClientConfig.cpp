/*
 * Fills the configuration from a deciphered JSON text and keeps its switches in step with three
 * layers of later settings. Set reads the fixed values once and subscribes to the game service,
 * whose answers arrive through UpdateServerConfig. Each layer update merges its keys, recomputes
 * the layered fields from all three layers and then signals OnChange. Readers can use the plain
 * fields or look up any key with the index operator.
 */
#include "client/config/ClientConfig.h"

#include <stdexcept>
#include <utility>

#include "client/ports/ServicePort.h"
#include "engine/assets/TextAsset.h"
#include "engine/crypto/Cipher.h"
#include "foundation/data/DESUtil.h"
#include "foundation/resources/UResources.h"

namespace twofold {
namespace {

// Pairs a JSON key with the field it sets. A new layered switch needs a row here as well as its
// field, or Update never touches it.
constexpr std::pair<const char*, bool ClientConfig::*> kLayeredSwitches[] = {
    {"CanAutoLogin", &ClientConfig::CanAutoLogin},
    {"SupportPay", &ClientConfig::SupportPay},
    {"SupportQuit", &ClientConfig::SupportQuit},
    {"SupportReview", &ClientConfig::SupportReview},
    {"UseVorn", &ClientConfig::UseVorn},
    {"IsPellam", &ClientConfig::IsPellam},
    {"IsConnectSNS", &ClientConfig::IsConnectSNS},
    {"SupportIAP", &ClientConfig::SupportIAP},
    {"SupportFeedback", &ClientConfig::SupportFeedback},
    {"SupportUserCenter", &ClientConfig::SupportUserCenter},
    {"SupportCDKey", &ClientConfig::SupportCDKey},
    {"SupportQRCode", &ClientConfig::SupportQRCode},
    {"SupportShare", &ClientConfig::SupportShare},
    {"SupportLeaderboard", &ClientConfig::SupportLeaderboard},
    {"SupportSNS", &ClientConfig::SupportSNS},
    {"SupportMoreGame", &ClientConfig::SupportMoreGame},
    {"SupportScan", &ClientConfig::SupportScan},
};

// Keys may differ from field names, as share_url does, so renaming a field must leave its key
// alone.
constexpr std::pair<const char*, std::string ClientConfig::*> kLayeredTexts[] = {
    {"TypeName", &ClientConfig::TypeName},
    {"VornAppID", &ClientConfig::VornAppID},
    {"share_url", &ClientConfig::ShareURL},
};

}  // namespace

// The service's share address is the starting value, which stands until a layer brings its own.
// The service is held by reference and must outlive this object.
ClientConfig::ClientConfig(ServicePort& services) : ShareURL(services.DefaultShareURL()), services_(services) {}

std::unique_ptr<ClientConfig> ClientConfig::Load(ServicePort& services) {
    const auto resource = UResources::Load<TextAsset>("ClientConfig");
    if (!resource) throw std::runtime_error("The resource \"ClientConfig\" is missing");
    try {
        return FromText(DESUtil::DefaultDecrypt(resource->text), services);
    } catch (const CryptoError& error) {
        // Rethrown as a ContentError so that the failure names the resource's file.
        throw ContentError(resource->file, 0, error.what());
    }
}

std::unique_ptr<ClientConfig> ClientConfig::FromText(const std::string& text, ServicePort& services) {
    auto config = std::make_unique<ClientConfig>(services);
    config->Set(JObject::OptParse(text));
    return config;
}

void ClientConfig::Set(const JObject& data) {
    Version = data["Version"].OptString();
    VersionCode = data["VersionCode"].OptInt();
    TVMode = data["TVMode"].OptBool();
    Log = data["Log"].OptBool();
    ShowFPS = data["ShowFPS"].OptBool();
    ZGameAppID = data["ZGameAppID"].OptString();
    // Subscribes last, so the fixed values are already set when a server configuration arrives.
    services_.ListenForServerConfig(this, [this](const JObject& config) { UpdateServerConfig(config); });
}

JObject ClientConfig::ToJson() const {
    return {{"TVMode", TVMode}, {"Log", Log}, {"ShowFPS", ShowFPS}, {"ZGameAppID", ZGameAppID}};
}

JToken ClientConfig::operator[](const std::string& key) const {
    // The first layer that has the key wins: if third says false and server says true, the answer
    // is false. When neither has it, the native layer's answer is returned even if it is missing
    // too, so callers read it with a fallback.
    for (const JObject* layer : {&ThirdConfig, &ServerConfig}) {
        if (JToken value = (*layer)[key]; value.IsValid()) return value;
    }
    return NativeConfig[key];
}

void ClientConfig::UpdateNativeConfig(const std::optional<JObject>& config) {
    UpdateLayer(NativeConfig, config);
}

void ClientConfig::UpdateServerConfig(const std::optional<JObject>& config) {
    UpdateLayer(ServerConfig, config);
}

void ClientConfig::UpdateThirdConfig(const std::optional<JObject>& config) {
    UpdateLayer(ThirdConfig, config);
}

void ClientConfig::UpdateLayer(JObject& layer, const std::optional<JObject>& config) {
    if (config) {
        // Keys that the new settings do not mention keep their earlier value in the layer.
        layer.Merge(*config);
        Update();
    }
    // Comes after Update, so listeners find the new values in the fields.
    OnChange.Emit();
}

void ClientConfig::Update() {
    // The fallback is the field's present value, so a key that no layer has changes nothing.
    // SupportShare stays true until, say, the server sends false; a later server configuration
    // without that key leaves it false, as the layer still holds it.
    for (const auto& [key, field] : kLayeredSwitches) this->*field = (*this)[key].OptBool(this->*field);
    for (const auto& [key, field] : kLayeredTexts) this->*field = (*this)[key].OptString(this->*field);
    CheckUpdateURL = services_.CheckUpdateURL();
    FeedbackURL = services_.FeedbackURL();
    // Takes no fallback, unlike the switches and texts: the field is replaced by whatever the
    // layers give now.
    AdHideTime = (*this)["AdHideTime"].GetArray();
}

}  // namespace twofold
