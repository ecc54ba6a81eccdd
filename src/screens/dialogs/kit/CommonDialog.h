#pragma once

#include <array>
#include <functional>
#include <string>

#include "foundation/ui/ModMenu.h"
#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class Button;
class Text;

// A message with up to two buttons. An empty text hides its label or button. The dialog closes before an action runs,
// so the action may open another.
class MessageDialog : public UIBehaviour {
public:
    using Action = std::function<void()>;
    using Label = const std::string&;

    void Bind(Binder& bind) override;
    void OnUIShowArgs(Label title, Label content, Label confirmText, Label cancelText, Action confirmAction,
                      Action cancelAction);

protected:
    static std::string DefaultTitle();
    static std::string DefaultConfirmText();
    static std::string DefaultCancelText();

private:
    void OnConfirm() { Answer(confirmAction_); }
    void OnCancel() { Answer(cancelAction_); }
    void Answer(const Action& action);

    Ref<Text> TitleText;
    Ref<Text> ContentText;
    Ref<Text> ConfirmText;
    Ref<Text> CancelText;
    Ref<Button> BtnConfirm;
    Ref<Button> BtnCancel;
    // Room for an advertisement.
    Ref<Node> transAD;
    Action confirmAction_;
    Action cancelAction_;
};

// The ways to open the message dialog whose background and template are `Dialog::UINames`.
template <class Dialog>
class MessageDialogOf : public MessageDialog {
public:
    static void Show(Label title, Label content, Label confirmText, Label cancelText, Action confirmAction = {},
                     Action cancelAction = {}) {
        ModMenu::Ins()->Overlay(
            {Dialog::UINames[0], Dialog::UINames[1]},
            UIArgs::For<MessageDialog>(title, content, confirmText, cancelText, confirmAction, cancelAction));
    }

    static void Alert(Label content, Action confirmAction = {}) {
        Alert(DefaultTitle(), content, DefaultConfirmText(), confirmAction);
    }
    static void Alert(Label title, Label content, Label confirmText, Action confirmAction = {}) {
        Show(title, content, confirmText, "", confirmAction);
    }
    static void Confirm(Label title, Label content, Action confirmAction, Action cancelAction = {}) {
        Confirm(title, content, DefaultConfirmText(), DefaultCancelText(), confirmAction, cancelAction);
    }
    static void Confirm(Label title, Label content, Label confirmText, Label cancelText, Action confirmAction,
                        Action cancelAction = {}) {
        Show(title, content, confirmText, cancelText, confirmAction, cancelAction);
    }
};

// The game's question or notice.
class CommonDialog : public MessageDialogOf<CommonDialog> {
public:
    static constexpr std::array UINames{kAlphaBGBlock, "UI/CommonDialog"};
};

// The same with a picture on each button.
class CommonBtnIconDialog : public MessageDialogOf<CommonBtnIconDialog> {
public:
    static constexpr std::array UINames{kAlphaBGBlock, "UI/CommonBtnIconDialog"};
};

}  // namespace twofold
