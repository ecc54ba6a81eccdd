#pragma once

#include "engine/ui/Toggle.h"

namespace twofold {

// Gives the toggle on its node one look for on and another for off.
class SettingToggle : public Component {
public:
    void Bind(Binder& bind) override;

    Toggle* GetToggle() const { return GetComponent<Toggle>(); }
    void Refresh();

private:
    void OnCreate() override;

    Ref<Node> onNode;
    Ref<Node> offNode;
};

// What a tab button reports: whether it is chosen, and its name.
using TabBtnEvent = Signal<bool, const std::string&>;

}  // namespace twofold
