#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace twofold {

// A control that tells its listeners when it is tapped.
class Button : public Control {
public:
    void Bind(Binder& bind) override;

    Signal<> click;

private:
    void OnTapped() override { click.Emit(); }
};

}  // namespace twofold
