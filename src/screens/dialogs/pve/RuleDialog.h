#pragma once

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class Text;

// Explains the dungeon or, when it is opened over the lottery, the lottery.
class RuleDialog : public UIBehaviour {
public:
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;

private:
    Ref<Text> txtTip;
};

}  // namespace twofold
