#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Image.h"

namespace twofold {

// Runs through a list of sprites on an image a number of times, then hides its node.
class FrameAnimation : public Component {
public:
    void Bind(Binder& bind) override;

    // Starts a whole run; `callBack` is called at its end.
    void Init(std::function<void()> callBack = {});

private:
    void OnUpdate() override;

    Ref<Image> EffectImage;
    std::vector<SpritePtr> sprites;
    float changeInterval = 0.02f;
    // The passes after the first.
    int round = 4;

    std::function<void()> callBack_;
    std::size_t framesShown_ = 0;
    float timer_ = 0;
    bool running_ = false;
};

}  // namespace twofold
