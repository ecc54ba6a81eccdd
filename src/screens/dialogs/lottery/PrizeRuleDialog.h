#pragma once

#include <vector>

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class Text;

// The lottery's rules, with the odds as they stand in its table.
class PrizeRuleDialog : public UIBehaviour {
public:
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;

private:
    // Indexed by grade.
    std::vector<Ref<Text>> fragmentOdds_;
    std::vector<Ref<Text>> diamondOdds_;
};

}  // namespace twofold
