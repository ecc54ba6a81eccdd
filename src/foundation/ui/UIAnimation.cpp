#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"

namespace twofold {

// Plays a list of sprites on its node's sprite renderer each time the node becomes active.
class UIAnimation : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("UIArray", UIArray);
        bind.Field("playSpeed", playSpeed);
        bind.Field("Loop", Loop);
        if (UIArray.empty() || playSpeed <= 0) bind.Fail("UIAnimation needs sprites and a positive playSpeed");
        if (!GetComponent<SpriteRenderer>()) bind.Fail("UIAnimation needs a SpriteRenderer on its node");
    }

private:
    void OnEnable() override { StartRoutine(Play()); }
    void OnDisable() override { StopRoutines(); }

    Routine Play() {
        do {
            for (const SpritePtr& sprite : UIArray) {
                GetComponent<SpriteRenderer>()->SetSprite(sprite);
                co_await Seconds(1 / playSpeed);
            }
        } while (Loop);
    }

    std::vector<SpritePtr> UIArray;
    // Sprites a second.
    float playSpeed = 10;
    bool Loop = false;
};

TWOFOLD_COMPONENT(UIAnimation);

}  // namespace twofold
