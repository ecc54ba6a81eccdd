#include "engine/device/Screen.h"
#include "engine/scene/Binder.h"

namespace twofold {

// Lets a scene choose the frame rate and keep the screen from sleeping.
class CommonPlayerSetting : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("targetFrameRate", targetFrameRate);
        bind.Field("neverSleep", neverSleep);
    }

private:
    void OnCreate() override {
        Screen::TargetFrameRate = targetFrameRate;
        if (neverSleep) Screen::StaysAwake = true;
    }

    int targetFrameRate = Screen::kDefaultFrameRate;
    bool neverSleep = true;
};

TWOFOLD_COMPONENT(CommonPlayerSetting);

}  // namespace twofold
