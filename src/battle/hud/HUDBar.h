#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace twofold {

class Image;
class Text;
class UIFollowTarget;

// The health bar over a fighter, with a paler bar behind it that trails every change. It comes from
// the battle's HUD pool, and the fighter's CharacterHealth holds it while the fighter lives.
class HUDBar : public Component {
public:
    // The name of the ladder's computer heroes, whose bars are red.
    static constexpr const char* kRivalName = "Enemy";

    Ref<Image> imgHP;
    Ref<Image> imgBack;
    float TargetHpFillAmount = 1;

    void Bind(Binder& bind) override;

    // Shows a full bar that follows `target`.
    void Init(Node& target, int level, const std::string& name);
    void Follow(Node& anchor);
    // An empty bar returns to the pool.
    void UpdateInfo(float fill);
    // Changes the bar without a trail.
    void ShowAtOnce(float fill);
    void Despawn();

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    Ref<Text> txtLevel;
    Ref<Text> txtName;
    Ref<UIFollowTarget> UiFollowTarget;
    Color ownColor_;
    Color rivalColor_;
};

}  // namespace twofold
