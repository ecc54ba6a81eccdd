#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace twofold {

class HeroInfo;
class Text;

// Lists the three abilities of the path in one of a hero's transfer slots, for a screen that has no room for the
// path's whole panel. An empty slot shows what the path of the same number would bring.
class AbilitySummary : public Component {
public:
    void Bind(Binder& bind) override;
    void SetState(const HeroInfo& hero);

protected:
    explicit AbilitySummary(int slot) : slot_(slot) {}

private:
    int slot_;
    std::vector<Ref<Text>> abilities_;
    Color unlockedColor_;
    Color lockedColor_;
};

class MainAddition : public AbilitySummary {
public:
    MainAddition() : AbilitySummary(0) {}
};

class ViceAddition : public AbilitySummary {
public:
    ViceAddition() : AbilitySummary(1) {}
};

}  // namespace twofold
