/*
 * Shows the settings in force and applies a change as soon as its control is touched, with no
 * confirming step. OnUIShow first sets the controls from the stored and running state, then
 * connects them to the free functions above the class, and last hides the rows the configuration
 * does not support. A new language goes furthest: it is stored, the screen fades, and the client
 * restarts halfway through.
 */
#include "screens/dialogs/settings/SettingDialog.h"

#include <algorithm>

#include "client/config/ClientConfig.h"
#include "client/config/Defines.h"
#include "client/core/Client.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/AudioPlayer.h"
#include "foundation/ui/Black.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/ui/SettingToggle.h"
#include "screens/dialogs/account/KWPassUI.h"
#include "screens/dialogs/settings/RedeemCodeDialog.h"
#include "services/bridge/NativeModule.h"
#include "services/bridge/NotificationModule.h"

namespace twofold {
namespace {

constexpr float kFadeSeconds = 0.35f;
constexpr int kOrderAboveInterface = 2000;

// Not a callback of the fade, which a change of map in the battle behind the dialog would cancel.
Routine RestartWhenDark() {
    // Half of 0.35 seconds is 0.175, the middle of the fade, so the restart falls between fading
    // out and fading in.
    co_await RealSeconds(kFadeSeconds / 2);
    Client::Ins()->RestartGame();
}

void ChooseLanguage(int index) {
    // Stored before the restart is scheduled. An index outside the list makes at() throw, before
    // anything has faded.
    PlayerPrefsAES::SetString("lang", Defines::Languages.at(index));
    // The fade normally covers the battle alone. The restart replaces it with a fresh one.
    Node& cover = *Black::Ins()->GetNode();
    // A canvas is added only if the node has none, so choosing again during the fade does not
    // stack a second one.
    if (!cover.GetComponent<Canvas>()) cover.AddComponent<Canvas>()->SetSortingOrder(kOrderAboveInterface);
    Black::Ins()->FadeOutIn(kFadeSeconds);
    // The task is free of the dialog, so closing the dialog does not stop the restart.
    StartFreeTask(RestartWhenDark());
}

void SwitchSound(bool on) {
    AudioManager& audio = *AudioManager::Ins();
    // Sound off means volume 0 for both players; nothing here stops the music. Refresh later reads
    // the toggle's state back from the music volume alone.
    audio.SfxPlayer->SetVol(on ? 1 : 0);
    audio.MusicPlayer->SetVol(on ? 1 : 0);
    // A game that started silent has not chosen any music yet.
    if (on && !audio.MusicPlayer->Source()->IsPlaying()) audio.PlayRandomMusic();
}

void SwitchNotifications(bool on) {
    PlayerPrefsAES::SetBool(Defines::SettingNotificatuons, on);
    // Switching off also clears through the notification module at once; switching on only stores
    // the choice.
    if (!on) Client::Ins()->Notification->Clean();
}

}  // namespace

void SettingDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/SettingDialog"});
}

void SettingDialog::Bind(Binder& bind) {
    bind.Field("dropdown", dropdown);
    bind.Field("musicToggle", musicToggle);
    bind.Field("notificationToggle", notificationToggle);
    bind.Field("goShare", goShare);
    bind.Field("goCDKEY", goCDKEY);
    bind.Field("goFeedBack", goFeedBack);
    bind.Action("BtnShare", &SettingDialog::BtnShare);
    bind.Action("OnCDKEYClick", &SettingDialog::OnCDKEYClick);
    bind.Action("OnFeedBackBtnClick", &SettingDialog::OnFeedBackBtnClick);
    bind.Action("Close", &SettingDialog::Close);
}

void SettingDialog::OnUIShow() {
    // The controls get their values before Register connects them. The other way round, setting
    // the dropdown could run ChooseLanguage and restart the game just for opening the dialog.
    Refresh();
    Register();
    const ClientConfig& config = *Client::Ins()->Config;
    // The parent is switched, not the button, so that the whole row disappears.
    goShare->Parent()->SetActive(config.SupportShare);
    goCDKEY->Parent()->SetActive(config.SupportCDKey);
    goFeedBack->Parent()->SetActive(config.SupportFeedback);
}

void SettingDialog::Refresh() {
    const auto current = std::ranges::find(Defines::Languages, LanguageName(Localization::Language()));
    // The position in Defines::Languages is the dropdown's value, and ChooseLanguage uses it as
    // the index back, so the options must keep the order of that list. A language not in the list
    // leaves the dropdown as it was.
    if (current != Defines::Languages.end()) dropdown->SetValue(static_cast<int>(current - Defines::Languages.begin()));
    musicToggle->GetToggle()->SetOn(AudioManager::Ins()->MusicPlayer->Vol() > 0);
    // Notifications count as on until the player has stored a choice.
    notificationToggle->GetToggle()->SetOn(PlayerPrefsAES::GetBool(Defines::SettingNotificatuons, true));
    musicToggle->Refresh();
    notificationToggle->Refresh();
}

void SettingDialog::Register() {
    dropdown->chosen.Connect(this, [](int index) { ChooseLanguage(index); });
    musicToggle->GetToggle()->changed.Connect(this, [](bool on) { SwitchSound(on); });
    notificationToggle->GetToggle()->changed.Connect(this, [](bool on) { SwitchNotifications(on); });
}

void SettingDialog::BtnShare() {
    const Client& client = *Client::Ins();
    client.Native->Share(LocalizedUtil::T(LString::UI_SETTINGDIALOG_BTNSHARE), Defines::ShareAssetsImage,
                         client.Config->ShareURL);
}

void SettingDialog::OnCDKEYClick() {
    RedeemCodeDialog::Show();
}

void SettingDialog::OnFeedBackBtnClick() {
    KWPassUI::Show(Client::Ins()->Config->VornAppID, {}, KWPassUIType::About);
}

TWOFOLD_COMPONENT(SettingDialog);

}  // namespace twofold
