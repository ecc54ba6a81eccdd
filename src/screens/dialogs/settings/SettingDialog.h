#pragma once

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class Dropdown;
class SettingToggle;

// Language, sound and notifications, and the ways to share the game, redeem a code and read about it.
class SettingDialog : public UIBehaviour {
public:
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;

private:
    void Refresh();
    void Register();
    void BtnShare();
    void OnCDKEYClick();
    void OnFeedBackBtnClick();

    Ref<Dropdown> dropdown;
    Ref<SettingToggle> musicToggle;
    Ref<SettingToggle> notificationToggle;
    // Buttons, each in a row of its own that the configuration may hide.
    Ref<Node> goShare;
    Ref<Node> goCDKEY;
    Ref<Node> goFeedBack;
};

}  // namespace twofold
