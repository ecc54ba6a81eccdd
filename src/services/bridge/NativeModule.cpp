/*
 * Joins the game to the host: calls go out through the Bridge of PlatformServices, and answers and
 * events come back through an AndroidDelegate to the NativeDelegate that Init creates. Wrap turns
 * a callback into the id that travels with a call, and a routine of the client delivers the
 * answers once a frame. Init must run before callbacks are wrapped or events registered, since
 * both need the delegate; plain calls do not use it.
 */
#include "services/bridge/NativeModule.h"

#include "client/config/ClientConfig.h"
#include "client/config/Defines.h"
#include "client/core/Client.h"
#include "engine/device/Device.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/localization/Format.h"
#include "foundation/localization/ParseValue.h"
#include "services/PlatformServices.h"
#include "services/account/LoginModule.h"
#include "services/bridge/NativeBackPress.h"
#include "services/bridge/NativeDelegate.h"

namespace twofold {
namespace {

// What a device answers when the player has withheld its id.
constexpr std::string_view kWithheldDeviceID = "00000000-0000-0000-0000-000000000000";

// The object that the host calls back. The host may keep it beyond its client root, and is then ignored.
class AndroidDelegate : public HostCallback {
public:
    AndroidDelegate(std::string interfaceName, std::weak_ptr<NativeDelegate> target)
        : interfaceName_(std::move(interfaceName)), target_(std::move(target)) {}

    const std::string& InterfaceName() const override { return interfaceName_; }
    void onCallback(int id, const std::string& content) override {
        // lock keeps the target alive for the length of the call, and gives null once no owner is
        // left.
        if (const auto target = target_.lock()) target->OnCallback(id, content);
    }
    void onEvent(const std::string& event, const std::string& content) override {
        if (const auto target = target_.lock()) target->OnEvent(event, content);
    }

private:
    std::string interfaceName_;
    std::weak_ptr<NativeDelegate> target_;
};

HostBridge& Bridge() {
    return PlatformServices::Ins()->Bridge;
}

// The pointer is passed by value, so the coroutine's own state keeps the delegate alive between
// two frames.
Routine DeliverEveryFrame(std::shared_ptr<NativeDelegate> delegate) {
    for (;;) {
        co_await NextFrame();
        delegate->Deliver();
    }
}

// Arrays go as JSON text, strings and bools as they are. Whatever else is not a number, such as
// null or an object, throws.
HostMapValue ToHostValue(const JToken& value) {
    if (value.IsArray()) return HostJsonArray{value.ToString()};
    if (value.IsString()) return value.AsString();
    if (value.IsBool()) return value.AsBool();
    if (!value.IsNumber()) throw HostError("The event parameter " + value.Name() + " is not a number");
    const JPayload number = value.AsValue();
    if (const int* whole = std::get_if<int>(&number)) return *whole;
    // Through its text, so that 0.1f arrives as 0.1.
    if (const float* single = std::get_if<float>(&number))
        return ParseDouble(ToInvariantText(*single)).value_or(*single);
    return value.AsDouble();
}

}  // namespace

void NativeModule::Init(const JsonLiteDB&, const JObject*, std::function<void()> done) {
    // The order matters: the delegate comes first, as the rest depends on it, then the config
    // listener and the host's callback object, so that both are in place before init is called and
    // answered.
    nativeDelegate_ = std::make_shared<NativeDelegate>();
    Client::Ins()->StartRoutine(DeliverEveryFrame(nativeDelegate_));
    RegisterEvent(Defines::ConfigUpdateEvent, this,
                  [](const JObject& config) { Client::Ins()->Config->UpdateThirdConfig(config); });
    Call("setCallback", {std::make_shared<AndroidDelegate>(Bridge().CallbackInterface(), nativeDelegate_)});
    // Config and login data are stored before done runs, so what follows it can rely on them.
    Call("init", {Wrap([done](const JObject& answer) {
             Client::Ins()->Config->UpdateNativeConfig(answer["Config"].OptObject());
             Client::Ins()->Login->LoginData = answer["LoginData"].GetObject();
             done();
         })});
}

void NativeModule::Ready() {
    Client::Ins()->GetNode()->AddComponent<NativeBackPress>();
}

void NativeModule::RegisterEvent(const std::string& evt, const Object* owner, HostAnswer cb) {
    nativeDelegate_->RegisterEvent(evt, owner, std::move(cb));
}

void NativeModule::RemoveEvent(const std::string& evt, const Object* owner) {
    nativeDelegate_->RemoveEvent(evt, owner);
}

void NativeModule::OnEvent(const std::string& evt, const std::string& content) {
    nativeDelegate_->OnEvent(evt, content);
}

std::string NativeModule::GetChannelName() {
    return TextOf(Call("getChannelName"));
}

std::string NativeModule::GetPkgType() {
    return TextOf(Call("getPkgType"));
}

std::string NativeModule::GetDeviceID() {
    // A reference into the bridge, so each assignment below also updates the id kept for later
    // calls and client restarts.
    std::string& id = Bridge().DeviceID;
    if (id.empty()) id = PlayerPrefsAES::GetString(Defines::SettingUDID);
    if (!id.empty()) return id;

    id = TextOf(Call("getDeviceID"));
    // Spaces go first, so an answer of spaces alone counts as empty and takes the fallback.
    std::erase(id, ' ');
    if (id.empty() || id == kWithheldDeviceID) id = Device::Id(kDeviceIdSalt);
    PlayerPrefsAES::SetString(Defines::SettingUDID, id);
    return id;
}

JObject NativeModule::GetDeviceInfo() {
    return JObject::OptParse(TextOf(Call("getDeviceInfo")));
}

bool NativeModule::IsVideoAdsReady(const std::string& placement) {
    return Call("isVideoAdsReady", {placement}) == HostValue(true);
}

// The host is not asked: cb runs before this returns, with Status true.
void NativeModule::RequestTracking(const HostAnswer& cb) {
    if (cb) cb(JObject{{"Status", true}});
}

void NativeModule::ReportEvent(const std::string& actionId, const JObject& parameters) {
    HostMap map;
    // A value that cannot be converted throws here, before the host is called, so no partial event
    // is sent.
    for (const JToken& value : parameters) map.emplace_back(value.Name(), ToHostValue(value));
    Call("reportEvent", {actionId, map});
}

HostValue NativeModule::Call(std::string_view function, const HostArguments& arguments) {
    return Bridge().Call(function, arguments);
}

int NativeModule::Wrap(const HostAnswer& cb) {
    return nativeDelegate_->WrapCallback(cb);
}

}  // namespace twofold
