#pragma once

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class Image;

// The short search for an opponent, which starts the ladder fight unless it is cancelled.
class PVPMatchDialog : public UIBehaviour {
public:
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;

private:
    Routine Match();
    // Closing stops the search with it.
    void OnCancelClick() { Close(); }

    Ref<Image> imgFlag;
};

}  // namespace twofold
