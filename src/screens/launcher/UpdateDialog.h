#pragma once

#include <functional>

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

// Tells the player that a new version of the game is out. Its one button runs the action it was given.
class UpdateDialog : public UIBehaviour {
public:
    static void Show(std::function<void()> action);

    void Bind(Binder& bind) override;
    void OnUIShowArgs(std::function<void()> action) { _action = std::move(action); }

private:
    void Onclick();

    std::function<void()> _action;
};

}  // namespace twofold
