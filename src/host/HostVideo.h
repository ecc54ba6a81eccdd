#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace twofold {

class Image;
class Text;

// Plays the stand-in for a rewarded video: one of several little scenes and a hint, under a countdown that confirms
// its sheet. It runs on unscaled time, since the game may stand still meanwhile.
class HostVideo : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowCountdown();

    float seconds_ = 0;
    float played_ = 0;
    Ref<Text> countdown_;
    Ref<Image> ring_;
    Ref<Text> hint_;
    std::vector<std::string> hintKeys_;
    std::vector<Ref<Node>> scenes_;
};

}  // namespace twofold
