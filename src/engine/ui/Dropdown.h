#pragma once

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace twofold {

class Text;

// A control that shows one of several options and unfolds a list of them when it is tapped. While the list is open,
// the back key folds it.
class Dropdown : public Control {
public:
    void Bind(Binder& bind) override;

    int Value() const { return value_; }
    // Clamps it, and tells the listeners when that is a change.
    void SetValue(int index);
    bool IsUnfolded() const { return backdrop_ != nullptr; }

    Signal<int> changed;
    // The player tapped an option, which may be the one already shown.
    Signal<int> chosen;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnTapped() override;
    void AddItem(int index);
    void Fold();
    void ShowValue();

    Ref<Text> label_;
    Ref<Node> list_;
    TemplatePtr item_;
    std::vector<std::string> options_;
    int value_ = 0;
    // Catches the taps beside the unfolded list.
    Ref<Node> backdrop_;
    std::vector<Ref<Node>> items_;
};

}  // namespace twofold
