/*
 * Declares the merging variant of BoostDialog, which calls the private overrides to read the time,
 * add a portion and announce a granted one.
 */
#pragma once

#include "screens/dialogs/boosts/BoostDialog.h"

namespace twofold {

// Sells automatic merging.
class AutoComposeDialog : public BoostDialog {
public:
    static void Show();

    AutoComposeDialog();

    void Bind(Binder& bind) override;
    void OnUIShow() override;

private:
    float SecondsLeft() const override;
    void AddPortion() override;
    void OnGranted() override;
    void BtnAds() override;

    // The video mark.
    Ref<Node> Icon;
};

}  // namespace twofold
