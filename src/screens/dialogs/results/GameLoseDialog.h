#pragma once

#include "foundation/ui/UIBehaviour.h"
#include "screens/dialogs/kit/RewardVideo.h"

namespace twofold {

// After a lost boss fight: back to the level before, or one revival for a video.
class GameLoseDialog : public UIBehaviour {
public:
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;
    void OnUIClose() override;

private:
    void OnOKClick() { Close(); }
    void OnReliveClick();

    Ref<Node> goRelive;
    bool revived_ = false;
    RewardVideo video_{*this};
};

}  // namespace twofold
