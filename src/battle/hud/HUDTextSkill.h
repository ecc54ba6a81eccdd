#pragma once

#include "battle/hud/FloatingText.h"
#include "client/game/GameEnums.h"

namespace twofold {

class Image;

// The name of a skill that was just cast, on a ribbon in its profession's colour.
class HUDTextSkill : public FloatingText {
public:
    void Bind(Binder& bind) override;
    void Init(const Node& target, ProfessionType profession, std::string str);
    // Its name, which it shows while it is live.
    const Text& Label() const { return *text; }

private:
    Ref<Image> imgBG;
};

}  // namespace twofold
