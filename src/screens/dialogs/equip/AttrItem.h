#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace twofold {

class Text;

// An attribute's value as the sheets of heroes and equipment write it.
std::string AttrNumberText(double value);

// One attribute row of the equipment sheet.
class AttrItem : public Component {
public:
    void Bind(Binder& bind) override;
    // A value of 0 hides the row.
    void SetState(double value);

private:
    Ref<Text> txtNum;
};

}  // namespace twofold
