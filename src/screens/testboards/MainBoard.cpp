/*
 * Turns button taps into calls on the client's login, shop and ad modules and writes what comes
 * back to the log under one common format. Logins, orders, interstitials and videos take
 * callbacks, while banner, native and float ads are shown and hidden without one. An order takes
 * two steps: the product list is updated first, and the purchase starts from that update's
 * callback.
 */
#include "screens/testboards/MainBoard.h"

#include "client/core/Client.h"
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "foundation/ui/ModMenu.h"
#include "screens/testboards/LocalizationBoard.h"
#include "services/account/LoginModule.h"
#include "services/ads/AdsModule.h"
#include "services/shop/IAPModule.h"

namespace twofold {
namespace {

AdsModule& Ads() {
    return *Client::Ins()->Ads;
}

void Report(const char* service, const char* step, const std::string& text) {
    Log::Info("======>>>>>> [{}] <<<<<<====== {} : {}", service, step, text);
}

// The returned callback keeps only the pointer and may run long after this call, so `step` must
// outlive it. The callers pass string literals, which do.
HostAnswer AdReport(const char* step) {
    return [step](const JObject& answer) { Report("Ad", step, answer.ToString()); };
}

// An absent result means that the login failed.
void ReportLogin(const std::optional<JObject>& result) {
    if (!result) return Report("Login", "Callback", "Login Failed");
    // A copy, since JSON nodes are shared.
    JObject shown = JObject::OptParse(result->ToString());
    // The token is a login credential, so it is taken out before the answer becomes log text.
    shown.Remove("token");
    Report("Login", "Callback", shown.ToString());
}

// Only an absent list counts as a failure; an empty one is logged as it is.
void ReportOrder(const std::optional<JArray>& goods) {
    Report("Order", "Callback", goods ? goods->ToString() : "Order Failed");
}

// Runs as the callback of UpdateProducts, so the list is read after the update and not before.
// With an empty list nothing is bought and nothing is logged.
void BuyFirstProduct() {
    const std::vector<IAPProductPtr> products = Client::Ins()->IAP->GetProductList();
    if (!products.empty()) products.front()->Consumable(ReportOrder, false);
}

}  // namespace

void MainBoard::Show() {
    ModMenu::Ins()->Cover({"UI/MainBoard"});
}

void MainBoard::Bind(Binder& bind) {
    bind.Field("nativeAd", nativeAd);
    bind.Field("floatAd", floatAd);
    bind.Action("OnLogin", &MainBoard::OnLogin);
    bind.Action("OnOrder", &MainBoard::OnOrder);
    bind.Action("OnShowBannerAd", &MainBoard::OnShowBannerAd);
    bind.Action("OnHideBannerAd", &MainBoard::OnHideBannerAd);
    bind.Action("OnShowInterAd", &MainBoard::OnShowInterAd);
    bind.Action("OnShowRewardAd", &MainBoard::OnShowRewardAd);
    bind.Action("OnShowNativeAd", &MainBoard::OnShowNativeAd);
    bind.Action("OnHideNativeAd", &MainBoard::OnHideNativeAd);
    bind.Action("OnShowFloatAd", &MainBoard::OnShowFloatAd);
    bind.Action("OnHideFloatAd", &MainBoard::OnHideFloatAd);
    bind.Action("OnLocalizationTestClick", &MainBoard::OnLocalizationTestClick);
}

void MainBoard::OnLogin() {
    Client::Ins()->Login->Login(false, ReportLogin);
}

void MainBoard::OnOrder() {
    Client::Ins()->IAP->UpdateProducts(BuyFirstProduct);
}

void MainBoard::OnShowBannerAd() {
    Ads().ShowBanner("Banner");
}

void MainBoard::OnHideBannerAd() {
    Ads().HideBanner();
}

void MainBoard::OnShowInterAd() {
    Ads().ShowInter("Inter", AdReport("Start Inter"), AdReport("Finish Inter"));
}

void MainBoard::OnShowRewardAd() {
    Ads().ShowVideo("Video", AdReport("Start Video"), AdReport("Finish Video"));
}

void MainBoard::OnShowNativeAd() {
    Ads().ShowNative(nativeAd, "Native");
}

void MainBoard::OnHideNativeAd() {
    Ads().HideNative();
}

void MainBoard::OnShowFloatAd() {
    Ads().ShowFloat(floatAd, "Float");
}

void MainBoard::OnHideFloatAd() {
    Ads().HideFloat();
}

void MainBoard::OnLocalizationTestClick() {
    LocalizationBoard::Show();
}

TWOFOLD_COMPONENT(MainBoard);

}  // namespace twofold
