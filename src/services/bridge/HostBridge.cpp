/*
 * Calls functions of the host by fixed names. Call obtains the bridge instance, turns the name
 * into a number, asks the host which method that number stands for and calls this method on the
 * instance. GetJavaIns must run before getFunc, because it sets the class that getFunc queries. A
 * failed lookup ends in a HostError.
 */
#include "services/bridge/HostBridge.h"

#include <map>

namespace twofold {
namespace {

// What the host's "getV" can be asked for.
constexpr int kBridgeClass = 2;
constexpr int kCallbackInterface = 3;

// The numbers are sent to the host's "getFunc", so they have to agree with the host's own
// numbering. They have gaps, such as 14 and 40, and must not be renumbered to close them.
const std::map<std::string_view, int> kFuncIdMap = {
    {"ins", 0},
    {"setCallback", 1},
    {"reportEvent", 2},
    {"getChannelName", 3},
    {"getPkgType", 4},
    {"getDeviceID", 5},
    {"getDeviceInfo", 6},
    {"init", 10},
    {"login", 11},
    {"logout", 12},
    {"order", 13},
    {"openUserCenter", 15},
    {"quit", 16},
    {"openWebView", 17},
    {"review", 18},
    {"moreGame", 19},
    {"initAds", 20},
    {"isVideoAdsReady", 21},
    {"showVideoAds", 22},
    {"showInterAds", 23},
    {"showBannerAds", 24},
    {"hideBannerAds", 25},
    {"showNativeAds", 26},
    {"hideNativeAds", 27},
    {"showFloatAds", 28},
    {"hideFloatAds", 29},
    {"initLeaderboard", 30},
    {"showLeaderboard", 31},
    {"reportLeaderboard", 32},
    {"share", 33},
    {"vibrator", 34},
    {"connectSNS", 35},
    {"localNotification", 36},
    {"cleanNotification", 37},
    {"updatePrice", 38},
    {"home", 39},
    {"showBoxAds", 41},
    {"hideBoxAds", 42},
    {"cameraScan", 43},
    {"savePhoto", 44},
    {"checkCloudArchive", 45},
    {"uploadCloudArchive", 46},
    {"downloadCloudArchive", 47},
    {"updateAdsConfig", 48},
    {"queryAuthInfo", 49},
    {"fetchAppLinkData", 50},
};

}  // namespace

// A result of another kind gives an empty string, which getFunc treats as a missing method.
std::string TextOf(const HostValue& result) {
    const auto* text = std::get_if<std::string>(&result);
    return text ? *text : std::string();
}

HostValue HostBridge::Call(std::string_view function, const HostArguments& arguments) {
    HostObject& bridge = GetJavaIns();
    return bridge.Call(getFunc(function), arguments);
}

std::string HostBridge::CallbackInterface() {
    // Called only for its effect: it makes sure that nativeClass_ is set.
    GetJavaIns();
    return TextOf(nativeClass_->Call("getV", {kCallbackInterface}));
}

HostObject& HostBridge::GetJavaIns() {
    if (ins_) return *ins_;
    HostObject& entry = host_.FindClass(host_.Identifier() + ".AppActivity");
    entry.Call("loadAll", {});
    // The entry class serves only to find the bridge class: its "getV" returns the name under
    // which that class is looked up.
    nativeClass_ = &host_.FindClass(TextOf(entry.Call("getV", {kBridgeClass})));
    // getFunc already works here, since it needs the class but not the instance. "ins" is
    // therefore called on the class itself.
    const HostValue instance = nativeClass_->Call(getFunc("ins"), {});
    if (const auto* object = std::get_if<HostObject*>(&instance)) ins_ = *object;
    // ins_ stays null on this path, so the next call repeats the whole lookup instead of using a
    // half-finished result.
    if (!ins_) throw HostError("The host has no bridge instance");
    return *ins_;
}

std::string HostBridge::getFunc(std::string_view function) {
    const auto id = kFuncIdMap.find(function);
    if (id == kFuncIdMap.end()) throw HostError("NativeFunc " + std::string(function) + " not found in dict");
    // The host is asked at each call, as nothing is cached: "login" sends 11 and gets back the
    // name of the method to call.
    std::string method = TextOf(nativeClass_->Call("getFunc", {id->second}));
    if (method.empty()) throw HostError("NativeFunc " + std::string(function) + " not found");
    return method;
}

}  // namespace twofold
