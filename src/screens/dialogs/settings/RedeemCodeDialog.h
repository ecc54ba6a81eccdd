#pragma once

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class InputField;

// Sends a gift code to the game service and pays what the service answers with.
class RedeemCodeDialog : public UIBehaviour {
public:
    static void Show();

    void Bind(Binder& bind) override;

private:
    void BtnOK();
    void Send(const std::string& code);

    Ref<InputField> inputField;
    bool isSending_ = false;
};

}  // namespace twofold
