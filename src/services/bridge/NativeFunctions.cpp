// The functions of NativeModule that only hand their arguments on to the host.

#include "services/bridge/NativeModule.h"

namespace twofold {

// The host gets the extra data as JSON text and the callback as a number, which it must send back
// with its answer to reach cb. An empty cb goes out as -1.
void NativeModule::Login(const JObject& extra, HostAnswer cb) {
    Call("login", {extra.ToString(), Wrap(cb)});
}

void NativeModule::Logout() {
    Call("logout");
}

void NativeModule::OpenUserCenter() {
    Call("openUserCenter");
}

void NativeModule::ConnectSNS(const std::string& network, HostAnswer cb) {
    Call("connectSNS", {network, Wrap(cb)});
}

void NativeModule::QueryAuthInfo(const std::string& businessId, const std::string& userId) {
    Call("queryAuthInfo", {businessId, userId});
}

// The order crosses as JSON text, and cb stays in the delegate until the host answers under its
// id.
void NativeModule::Order(const JObject& order, HostAnswer cb) {
    Call("order", {order.ToString(), Wrap(cb)});
}

void NativeModule::UpdatePrice(const JObject& productTypes) {
    Call("updatePrice", {productTypes.ToString()});
}

// Also the target of the back key, through NativeBackPress. It only asks the host; nothing in the
// client is shut down here.
void NativeModule::Quit() {
    Call("quit");
}

void NativeModule::Home() {
    Call("home");
}

void NativeModule::Review() {
    Call("review");
}

void NativeModule::MoreGame() {
    Call("moreGame");
}

// The host's name for this function is openWebView, unlike the method's own, and the bridge looks
// it up by that text.
void NativeModule::OpenNativeView(const std::string& url) {
    Call("openWebView", {url});
}

void NativeModule::Share(const std::string& text, const std::string& imagePath, const std::string& url) {
    Call("share", {text, imagePath, url});
}

void NativeModule::Vibrator(int duration, int amplitude) {
    Call("vibrator", {duration, amplitude});
}

// The time is an absolute Unix time in milliseconds, so NotificationModule converts its local
// times first.
void NativeModule::LocalNotification(const std::string& title, const std::string& message, int64_t unixMilliseconds,
                                     bool repeatDaily) {
    Call("localNotification", {title, message, unixMilliseconds, repeatDaily});
}

void NativeModule::CleanNotification() {
    Call("cleanNotification");
}

void NativeModule::CameraScan(HostAnswer cb) {
    Call("cameraScan", {Wrap(cb)});
}

// The callback's id comes first here, while the other functions that take a callback and further
// arguments put it after them.
void NativeModule::SavePhoto(HostAnswer cb, const std::string& fileName, const HostBytes& image) {
    Call("savePhoto", {Wrap(cb), fileName, image});
}

void NativeModule::FetchAppLinkData(HostAnswer cb) {
    Call("fetchAppLinkData", {Wrap(cb)});
}

void NativeModule::InitAds() {
    Call("initAds");
}

void NativeModule::UpdateAdsConfig(const JObject& config) {
    Call("updateAdsConfig", {config.ToString()});
}

// Braced arguments are evaluated from left to right, so start gets the lower id: after an id of 4,
// start is 5 and finish 6. Each is answered and removed by itself.
void NativeModule::ShowVideoAds(const std::string& placement, HostAnswer start, HostAnswer finish) {
    Call("showVideoAds", {placement, Wrap(start), Wrap(finish)});
}

void NativeModule::ShowInterAds(const std::string& placement, HostAnswer start, HostAnswer finish) {
    Call("showInterAds", {placement, Wrap(start), Wrap(finish)});
}

void NativeModule::ShowBannerAds(const std::string& placement, HostAnswer start, HostAnswer finish) {
    Call("showBannerAds", {placement, Wrap(start), Wrap(finish)});
}

// The rectangle is passed on as the text it came in and is not checked here.
void NativeModule::ShowNativeAds(const std::string& placement, const std::string& rectangle) {
    Call("showNativeAds", {placement, rectangle});
}

void NativeModule::ShowFloatAds(const std::string& placement, const std::string& rectangle) {
    Call("showFloatAds", {placement, rectangle});
}

void NativeModule::ShowBoxAds(const std::string& placement, const std::string& rectangle) {
    Call("showBoxAds", {placement, rectangle});
}

void NativeModule::HideBannerAds() {
    Call("hideBannerAds");
}

void NativeModule::HideNativeAds() {
    Call("hideNativeAds");
}

void NativeModule::HideFloatAds() {
    Call("hideFloatAds");
}

void NativeModule::HideBoxAds() {
    Call("hideBoxAds");
}

void NativeModule::InitLeaderboard() {
    Call("initLeaderboard");
}

void NativeModule::ShowLeaderboard(const std::string& id) {
    Call("showLeaderboard", {id});
}

// The score is text, so it is sent just as the caller wrote it.
void NativeModule::ReportLeaderboard(const std::string& id, const std::string& score) {
    Call("reportLeaderboard", {id, score});
}

void NativeModule::CheckCloudArchive(const std::string& fileName, HostAnswer cb) {
    Call("checkCloudArchive", {fileName, Wrap(cb)});
}

void NativeModule::UploadCloudArchive(const std::string& fileName, HostAnswer cb) {
    Call("uploadCloudArchive", {fileName, Wrap(cb)});
}

// Only hands the request over; the outcome comes later through cb, which runs from Deliver.
void NativeModule::DownloadCloudArchive(const std::string& fileName, HostAnswer cb) {
    Call("downloadCloudArchive", {fileName, Wrap(cb)});
}

}  // namespace twofold
