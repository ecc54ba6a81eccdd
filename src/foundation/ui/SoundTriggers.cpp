#include "engine/scene/Binder.h"
#include "engine/ui/PointerHandlers.h"
#include "foundation/ui/AudioManager.h"

namespace twofold {

// Plays a sound when its node is clicked.
class AutoAudioBtn : public Component, public PointerClickHandler {
public:
    void Bind(Binder& bind) override { bind.Field("AudioClipPath", AudioClipPath); }
    void OnPointerClick(const PointerEvent&) override { AudioManager::PlaySfx(AudioClipPath); }

private:
    std::string AudioClipPath = "Audio/btndown";
};

// Plays a sound each time its node becomes active.
class PlaySfxOnEnable : public Component {
public:
    void Bind(Binder& bind) override { bind.Required("clip", clip); }

private:
    void OnEnable() override { AudioManager::PlaySfx(clip); }

    std::string clip;
};

TWOFOLD_COMPONENT(AutoAudioBtn);
TWOFOLD_COMPONENT(PlaySfxOnEnable);

}  // namespace twofold
