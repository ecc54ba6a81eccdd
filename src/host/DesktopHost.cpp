/*
 * Answers the calls that the game makes to its host application, by way of named functions. The
 * game finds the entry class, asks it for the names of the bridge and callback classes, gets the
 * bridge object and looks up function names by number. It registers its callback through
 * setCallback, and later answers go to that callback under the number passed with each call.
 * Sheets and banners answer when they end, most other functions at once or not at all.
 */
#include "host/DesktopHost.h"

#include "engine/core/Log.h"
#include "engine/crypto/Guid.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/net/Browser.h"
#include "engine/scene/Engine.h"
#include "foundation/util/TimeUtil.h"
#include "host/HostPayment.h"
#include "host/HostSheet.h"

namespace twofold {
namespace {

using String = const std::string&;

constexpr const char* kIdentifier = "game.twofold.heroes";
constexpr const char* kBridgeClass = "game.twofold.desktop.Bridge";
constexpr const char* kCallbackInterface = "game.twofold.desktop.Callback";
constexpr const char* kPlatform = "desktop";
constexpr const char* kInstanceMethod = "ins";
constexpr int64_t kMillisecondsPerSecond = 1000;

// The game asks for class names by number: 2 gives the bridge, 3 the callback interface, and other
// numbers an empty text.
std::string ClassName(int which) {
    constexpr int kBridge = 2;
    constexpr int kCallback = 3;
    return which == kBridge ? kBridgeClass : which == kCallback ? kCallbackInterface : "";
}

std::string DeviceInfo() {
    const Cell screen = Screen::Size();
    return JObject{{"os", kPlatform}, {"lang", Device::Language()}, {"width", screen.x}, {"height", screen.y}}
        .ToString();
}

// Visits a parameter of any type. The overload for arrays is an exact match that is no template,
// so it is preferred and yields the array's text as it stands.
struct ValueText {
    std::string operator()(const HostJsonArray& array) const { return array.text; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

void LogEvent(String actionId, const HostMap& parameters) {
    std::string line = "[Host] Event " + actionId;
    for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, std::visit(ValueText(), value));
    Log::Info(line);
}

void LogNotification(String title, String message, int64_t unixMilliseconds, bool repeatDaily) {
    Log::Info("[Host] Notification at {} UTC{}: {}: {}",
              TimeUtil::FormatTime(unixMilliseconds / kMillisecondsPerSecond), repeatDaily ? ", daily" : "", title,
              message);
}

void OpenPage(String url) {
    // Callers may pass an empty address, as a share without a link does; then no page opens.
    if (!url.empty()) Browser::Open(url);
}

}  // namespace

// The Offer functions fill the tables once, and the lambdas they store keep `this`, which is why
// the host cannot be copied.
DesktopHost::DesktopHost(const JObject& config) {
    OfferEntry();
    OfferStartUp(config);
    OfferAccountAndBilling();
    OfferApplication();
    OfferAdvertising();
    OfferPhoneOnlyFunctions();
}

std::string DesktopHost::Identifier() const {
    return kIdentifier;
}

HostObject& DesktopHost::FindClass(const std::string& name) {
    // The entry class is named after the application, while the bridge has a fixed name of its
    // own.
    if (name == Identifier() + ".AppActivity") return entryClass_;
    if (name == kBridgeClass) return bridgeClass_;
    throw HostError("The host has no class " + name);
}

void DesktopHost::OfferEntry() {
    entryClass_.Add("loadAll", [] {});
    entryClass_.Add("getV", ClassName);
    bridgeClass_.Add("getV", ClassName);
    // An unknown number gives an empty name instead of an exception.
    bridgeClass_.Add("getFunc", [this](int id) { return functionNames_.contains(id) ? functionNames_.at(id) : ""; });
    // Returns a pointer to a member, so the host keeps ownership and must outlive the game's use
    // of it.
    bridgeClass_.Add(kInstanceMethod, [this]() -> HostObject* { return &bridge_; });
    functionNames_[0] = kInstanceMethod;
}

void DesktopHost::OfferStartUp(const JObject& config) {
    Offer(1, "setCallback", [this](const std::shared_ptr<HostCallback>& game) {
        // Refuses a null callback or one for another interface here, so that the mistake shows at
        // registration and not at the first answer.
        if (!game || game->InterfaceName() != kCallbackInterface) throw HostError("Not a callback of this host");
        game_ = game;
    });
    Offer(2, "reportEvent", LogEvent);
    Offer(3, "getChannelName", []() -> std::string { return kPlatform; });
    Offer(4, "getPkgType", []() -> std::string { return kPlatform; });
    // The game keeps the first answer, so a random one names the installation and tells nothing of the computer.
    Offer(5, "getDeviceID", [id = NewGuid()] { return id; });
    Offer(6, "getDeviceInfo", DeviceInfo);
    // `config` is captured by value, because the constructor's argument may be gone by the time
    // the game calls this.
    Offer(10, "init", [this, config](int cb) { Reply(cb).Send({{"Config", config}, {"LoginData", JObject()}}); });
}

void DesktopHost::OfferAccountAndBilling() {
    // Every login succeeds as a visitor, whose identity is the device ID that the game sent:
    // {"deviceid":"abc"} comes back with "abc" as its openid.
    Offer(11, "login", [this](String extra, int cb) {
        const std::string device = JObject::OptParse(extra)["deviceid"].OptString();
        Reply(cb).Send({{"Status", true}, {"type", "visitor"}, {"openid", device}});
    });
    // The answer is an event and not a reply, as the game passes no number to reply to. Before
    // setCallback there is nobody to tell.
    Offer(12, "logout", [this] {
        if (game_) game_->onEvent("User.Logout", "{}");
    });
    Offer(13, "order", [this](String order, int cb) { TakePayment(JObject::OptParse(order), Reply(cb)); });
    // There is no store with prices of its own, so the catalogue's stand.
    Offer(38, "updatePrice", [](String) {});
}

void DesktopHost::OfferApplication() {
    Offer(16, "quit", [this] { AskToQuit(); });
    Offer(17, "openWebView", OpenPage);
    // Only the link is used, and it opens in the browser like any other page.
    Offer(33, "share", [](String /*text*/, String /*image*/, String url) { OpenPage(url); });
    Offer(36, "localNotification", LogNotification);
    Offer(37, "cleanNotification", [] { Log::Info("[Host] Notifications cleared"); });
}

void DesktopHost::OfferAdvertising() {
    Offer(20, "initAds", [] {});
    Offer(48, "updateAdsConfig", [](String) {});
    // Videos, payments and the quit question are all sheets, so no video is ready while one of
    // them is open.
    Offer(21, "isVideoAdsReady", [this](String) { return !screen_.Sheet(); });
    Offer(22, "showVideoAds", [this](String, int start, int finish) { ShowFullScreenAd("Video", start, finish); });
    Offer(23, "showInterAds", [this](String, int start, int finish) { ShowFullScreenAd("Inter", start, finish); });

    const auto hideBanner = [this] {
        screen_.HidePanel("Banner");
        // The stored reply is cleared before it is sent, so hiding twice, or hiding again while
        // the game handles the answer, does not report the same banner's end twice.
        if (const auto finish = std::exchange(bannerFinish_, std::nullopt)) finish->SendStatus(true);
    };
    Offer(24, "showBannerAds", [this, hideBanner](String, int start, int finish) {
        // Ends an earlier banner first, since its finish reply would otherwise be overwritten
        // below and never sent.
        hideBanner();
        screen_.ShowBanner();
        Reply(start).Send({});
        bannerFinish_ = Reply(finish);
    });
    Offer(25, "hideBannerAds", hideBanner);
    OfferPlacedAd(26, 27, "Native");
    OfferPlacedAd(28, 29, "Float");
    OfferPlacedAd(41, 42, "Box");
}

// Offers a pair of functions for an ad placed in a rectangle: "Native" gives showNativeAds and
// hideNativeAds. Neither gets a number to reply to, so the game hears nothing back.
void DesktopHost::OfferPlacedAd(int showId, int hideId, const std::string& kind) {
    Offer(showId, "show" + kind + "Ads",
          [this, kind](String, String rectangle) { screen_.ShowPanel(kind, rectangle); });
    Offer(hideId, "hide" + kind + "Ads", [this, kind] { screen_.HidePanel(kind); });
}

// A desktop has none of these. Those that owe an answer say that they did not succeed.
void DesktopHost::OfferPhoneOnlyFunctions() {
    // These lambdas differ only in their parameters, which follow what the game passes for each
    // function.
    const auto nothing = [] {};
    const auto decline = [this](int cb) { Reply(cb).SendStatus(false); };
    const auto declineNamed = [decline](String, int cb) { decline(cb); };

    Offer(15, "openUserCenter", nothing);
    Offer(18, "review", nothing);
    Offer(19, "moreGame", nothing);
    Offer(30, "initLeaderboard", nothing);
    Offer(31, "showLeaderboard", [](String) {});
    Offer(32, "reportLeaderboard", [](String, String) {});
    Offer(34, "vibrator", [](int, int) {});
    Offer(35, "connectSNS", declineNamed);
    Offer(39, "home", nothing);
    Offer(43, "cameraScan", decline);
    // Here the number to reply to comes first, so declineNamed does not fit.
    Offer(44, "savePhoto", [decline](int cb, String, const HostBytes&) { decline(cb); });
    Offer(45, "checkCloudArchive", declineNamed);
    Offer(46, "uploadCloudArchive", declineNamed);
    Offer(47, "downloadCloudArchive", declineNamed);
    Offer(49, "queryAuthInfo", [](String, String) {});
    Offer(50, "fetchAppLinkData", decline);
}

void DesktopHost::ShowFullScreenAd(const std::string& sheet, int start, int finish) {
    // The sheet keeps its own copy of the finish reply and sends it when it closes, with whether
    // the video was watched. The start is reported only if the sheet did open.
    if (screen_.OpenSheet(sheet, [reply = Reply(finish)](bool watched) { reply.SendStatus(watched); })) {
        Reply(start).Send({});
    }
}

void DesktopHost::TakePayment(const JObject& order, const HostReply& reply) {
    // The reply is captured by value, since the caller's is a temporary and the sheet answers
    // later. The "Pay" sheet must carry a HostPayment, which receives the order.
    if (HostSheet* sheet = screen_.OpenSheet("Pay", [reply](bool paid) { reply.SendStatus(paid); })) {
        sheet->GetComponent<HostPayment>()->Show(order);
    }
}

void DesktopHost::AskToQuit() {
    // Quitting takes a confirmation. Declining changes nothing, and the game is not told of either
    // choice here.
    screen_.OpenSheet("Quit", [](bool confirmed) {
        if (confirmed) Engine::Ins()->RequestQuit();
    });
}

}  // namespace twofold
