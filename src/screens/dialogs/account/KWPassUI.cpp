/*
 * Runs the account dialog from opening to the single report of its result. The button handlers
 * build a form from the input fields, let it check itself and pass it to KWPassLogin, whose answer
 * returns through AnswerHandler to ReqCallback. That keeps the login data and either finishes or
 * asks for the identity card first. The caller hears nothing until OnUIClose, which hands over the
 * kept data only if the dialog was closed through Finish.
 */
#include "screens/dialogs/account/KWPassUI.h"

#include "client/config/ClientConfig.h"
#include "client/core/Client.h"
#include "engine/net/Browser.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/localization/Localization.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/ui/WaitTip.h"
#include "foundation/util/QRGenerator.h"
#include "screens/dialogs/account/AccountForms.h"
#include "services/account/KWPassLogin.h"
#include "services/bridge/NativeModule.h"

namespace twofold {
namespace {

const ClientConfig& Config() {
    return *Client::Ins()->Config;
}

// These packages leave out the password page and the hint on the terms.
bool IsPlainPackage() {
    // Matches anywhere in the name and is case-sensitive, so "google_tv" would count as plain but
    // "Google" would not.
    const std::string& type = Config().TypeName;
    return type.find("base") != type.npos || type.find("google") != type.npos;
}

// Tells the player what is wrong with it otherwise.
bool CanSend(const auto& form) {
    // Works for each form type that has a Problem method, and shows only the first problem.
    const std::optional<std::string> problem = form.Problem();
    if (problem) CommonTip::Show(*problem);
    return !problem;
}

}  // namespace

void KWPassUI::Show(const std::string& appID, LoginCallback onLogin, KWPassUIType type, ShownCallback onCallBack) {
    // The requests made from this dialog carry no app ID of their own, so the shared login service
    // gets it before the dialog opens.
    KWPassLogin::Ins()->SetAppID(appID);
    ModMenu::Ins()->Overlay({"UI/KWPass"}, UIArgs::For<KWPassUI>(std::move(onLogin), type, std::move(onCallBack)));
}

void KWPassUI::Bind(Binder& bind) {
    // These lines also create the map's entries. ShowPanel walks this map, so a panel that is not
    // bound here would never be switched on or off.
    bind.Field("panelLogin", panels[KWPassUIType::Login]);
    bind.Field("panelRegister", panels[KWPassUIType::Register]);
    bind.Field("panelFindPassword", panels[KWPassUIType::FindPassword]);
    bind.Field("panelBindCard", panels[KWPassUIType::BindCard]);
    bind.Field("panelAbout", panels[KWPassUIType::About]);
    bind.Field("inUsername", inUsername);
    bind.Field("inPassword", inPassword);
    bind.Field("inRegUsername", inRegUsername);
    bind.Field("inRegPassword", inRegPassword);
    bind.Field("inRegRepeat", inRegRepeat);
    bind.Field("inCardName", inCardName);
    bind.Field("inCardID", inCardID);
    bind.Field("togLoginAgree", togLoginAgree);
    bind.Field("togRegisterAgree", togRegisterAgree);
    bind.Field("imgQRCode", imgQRCode);
    bind.Field("txtTip", txtTip);
    bind.Field("txtVersion", txtVersion);
    bind.Field("goFindPassword", goFindPassword);
    bind.Field("goRegisterTip", goRegisterTip);
    bind.Field("goFeedBack", goFeedBack);
    bind.Field("chineseOnly", chineseOnly);
    bind.Field("otherLanguages", otherLanguages);
    BindActions(bind);
}

void KWPassUI::BindActions(Binder& bind) {
    bind.Action("BtnToLogin", &KWPassUI::BtnToLogin);
    bind.Action("BtnToRegister", &KWPassUI::BtnToRegister);
    bind.Action("BtnQuickLogin", &KWPassUI::BtnQuickLogin);
    bind.Action("BtnLogin", &KWPassUI::BtnLogin);
    bind.Action("BtnRegister", &KWPassUI::BtnRegister);
    bind.Action("BtnBindCard", &KWPassUI::BtnBindCard);
    bind.Action("BtnFindPassword", &KWPassUI::BtnFindPassword);
    bind.Action("BtnFeedback", &KWPassUI::BtnFeedback);
    bind.Action("BtnUserAgreement", &KWPassUI::BtnUserAgreement);
    bind.Action("BtnPrivacy", &KWPassUI::BtnPrivacy);
    bind.Action("Finish", &KWPassUI::Finish);
}

void KWPassUI::OnUIShowArgs(LoginCallback onLogin, KWPassUIType type, const ShownCallback& onCallBack) {
    OnLogin = std::move(onLogin);
    // Drops an earlier answer, so that closing without a new login cannot report an old one.
    loginData.reset();
    uiType = type;
    // Runs before the fields below are filled, so what the callback does to those is overwritten.
    // The feedback button is not touched again here, so HideFeedBackBtn works from this callback.
    if (onCallBack) onCallBack(*this);

    goFindPassword->SetActive(Config().SupportQRCode && !IsPlainPackage());
    goRegisterTip->SetActive(!IsPlainPackage());
    txtTip->SetText(KWPassLogin::LoginTip);
    txtTip->GetNode()->SetActive(Config().TVMode);
    const bool isChinese = Localization::Language() == LanguageEnum::zh;
    for (const Ref<Node>& node : chineseOnly) node->SetActive(isChinese);
    for (const Ref<Node>& node : otherLanguages) node->SetActive(!isChinese);
    // Prefills the login panel with what KWPassLogin holds; the registration fields are left as
    // they are.
    inUsername->SetText(KWPassLogin::Username());
    inPassword->SetText(KWPassLogin::Password());
    txtVersion->SetText("v" + Config().Version);
    ShowPanel(uiType);
}

void KWPassUI::OnUIClose() {
    // OnLogin is emptied before the call, so a second close cannot report again. Closing by a way
    // other than Finish reports no login, even if loginData is set.
    if (const LoginCallback onLogin = std::exchange(OnLogin, {})) onLogin(isFinished_ ? loginData : std::nullopt);
}

void KWPassUI::HideFeedBackBtn() {
    goFeedBack->SetActive(false);
}

void KWPassUI::OnUpdate() {
    // The top check comes first, so the back key is left alone while another dialog covers this
    // one.
    if (IsOnTop() && Input::TakeBackKey()) Finish();
}

void KWPassUI::ShowPanel(KWPassUIType type) {
    uiType = type;
    // Both boxes are reloaded at each change of panel, so a tick that has not reached KWPassLogin
    // is lost when the player moves between login and registration.
    togLoginAgree->SetOn(KWPassLogin::UserAgree());
    togRegisterAgree->SetOn(KWPassLogin::UserAgree());
    for (const auto& [panelType, panel] : panels) panel->SetActive(panelType == type);
}

void KWPassUI::BtnQuickLogin() {
    KWPassLogin::Ins()->QuickLogin(AnswerHandler());
}

void KWPassUI::BtnLogin() {
    // The values are in the order of LoginForm's members: agreed, username, password. Swapping the
    // two strings would still compile.
    const LoginForm form{togLoginAgree->IsOn(), inUsername->GetText(), inPassword->GetText()};
    if (!CanSend(form)) return;
    // Shown only once the form has passed, because it is the answer that hides it again; a
    // rejected form would leave it standing.
    WaitTip::Show();
    KWPassLogin::Ins()->Login(form.username, form.password, AnswerHandler());
}

void KWPassUI::BtnRegister() {
    const RegisterForm form{{togRegisterAgree->IsOn(), inRegUsername->GetText(), inRegPassword->GetText()},
                            inRegRepeat->GetText()};
    if (CanSend(form)) KWPassLogin::Ins()->Register(form.login.username, form.login.password, AnswerHandler());
}

void KWPassUI::BtnBindCard() {
    const CardForm form{inCardName->GetText(), inCardID->GetText()};
    if (!CanSend(form)) return;
    // The dialog may be gone when the answer arrives, so self is tested before use. The success
    // tip is shown either way, and a refusal leaves the panel open for another try.
    KWPassLogin::Ins()->BindCard(form.name, form.id, [self = Ref(this)](bool isBound) {
        if (!isBound) return;
        CommonTip::Show("实名注册成功");
        if (self) self->Finish();
    });
}

void KWPassUI::BtnFindPassword() {
    const std::string page = KWPassLogin::Ins()->FindPassword();
    // In TV mode the page's address is shown as a QR code on a panel of this dialog; otherwise the
    // browser opens it.
    if (Config().TVMode) {
        imgQRCode->SetSprite(QRGenerator::EncodeString(page));
        ShowPanel(KWPassUIType::FindPassword);
    } else {
        Browser::Open(page);
    }
}

void KWPassUI::BtnFeedback() {
    Client::Ins()->Native->OpenNativeView(Config().FeedbackURL);
}

void KWPassUI::BtnUserAgreement() {
    Client::Ins()->Native->OpenNativeView(KWPassLogin::Ins()->UserAgreement());
}

void KWPassUI::BtnPrivacy() {
    Client::Ins()->Native->OpenNativeView(KWPassLogin::Ins()->Privacy());
}

void KWPassUI::Finish() {
    // Must be set before Close, since OnUIClose reads it to decide whether loginData is reported.
    isFinished_ = true;
    Close();
}

LoginCallback KWPassUI::AnswerHandler() {
    // Shared by quick login, login and registration. The wait tip is hidden before self is tested,
    // so it goes away even if the dialog was closed in the meantime.
    return [self = Ref(this)](const std::optional<JObject>& result) {
        WaitTip::Hide();
        KWPassLogin::SetUserAgree(true);
        if (self) self->ReqCallback(result);
    };
}

void KWPassUI::ReqCallback(const std::optional<JObject>& result) {
    // An empty result also replaces the data of an earlier login. The current panel then stays
    // open, so the player can try again.
    loginData = result;
    if (!result) return;
    if (KWPassLogin::Ins()->isBindCard) {
        Finish();
    } else {
        // The login is already kept in loginData, so leaving this panel through Finish still
        // reports it, with or without a bound card.
        ShowPanel(KWPassUIType::BindCard);
    }
}

TWOFOLD_COMPONENT(KWPassUI);

}  // namespace twofold
