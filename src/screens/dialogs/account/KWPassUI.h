#pragma once

#include <map>
#include <vector>

#include "foundation/ui/UIBehaviour.h"
#include "services/account/KWPassTypes.h"

namespace twofold {

class Image;
class InputField;
class Text;
class Toggle;

// The dialog of the maker's account service. It shows one panel at a time: login, registration, finding the password,
// identity binding or About.
class KWPassUI : public UIBehaviour {
public:
    using ShownCallback = std::function<void(KWPassUI&)>;

    // `onLogin` runs once, when the dialog closes. Either callback may be empty.
    static void Show(const std::string& appID, LoginCallback onLogin, KWPassUIType type, ShownCallback onCallBack = {});

    void Bind(Binder& bind) override;
    void OnUIShowArgs(LoginCallback onLogin, KWPassUIType type, const ShownCallback& onCallBack);
    void OnUIClose() override;
    void HideFeedBackBtn();

private:
    void BindActions(Binder& bind);
    void OnUpdate() override;
    void ShowPanel(KWPassUIType type);
    void BtnToLogin() { ShowPanel(KWPassUIType::Login); }
    void BtnToRegister() { ShowPanel(KWPassUIType::Register); }
    void BtnQuickLogin();
    void BtnLogin();
    void BtnRegister();
    void BtnBindCard();
    void BtnFindPassword();
    void BtnFeedback();
    void BtnUserAgreement();
    void BtnPrivacy();
    // Closes the dialog and reports the last login, if there was one.
    void Finish();
    LoginCallback AnswerHandler();
    void ReqCallback(const std::optional<JObject>& result);

    std::map<KWPassUIType, Ref<Node>> panels;
    Ref<InputField> inUsername;
    Ref<InputField> inPassword;
    Ref<InputField> inRegUsername;
    Ref<InputField> inRegPassword;
    Ref<InputField> inRegRepeat;
    Ref<InputField> inCardName;
    Ref<InputField> inCardID;
    Ref<Toggle> togLoginAgree;
    Ref<Toggle> togRegisterAgree;
    Ref<Image> imgQRCode;
    Ref<Text> txtTip;
    Ref<Text> txtVersion;
    Ref<Node> goFindPassword;
    Ref<Node> goRegisterTip;
    Ref<Node> goFeedBack;
    std::vector<Ref<Node>> chineseOnly;
    std::vector<Ref<Node>> otherLanguages;

    LoginCallback OnLogin;
    std::optional<JObject> loginData;
    KWPassUIType uiType = KWPassUIType::Login;
    bool isFinished_ = false;
};

}  // namespace twofold
