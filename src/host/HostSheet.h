#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace twofold {

// A sheet of the desktop host that covers the game until it is confirmed or cancelled.
class HostSheet : public Component {
public:
    void Bind(Binder& bind) override;

    void Confirm() { Close(true); }
    void Cancel() { Close(false); }
    // A confirmed sheet stays on screen for a moment after it has answered.
    bool IsOpen() const { return IsLive() && !isClosed_; }

    // Runs once.
    std::function<void(bool confirmed)> OnClosed;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Close(bool confirmed);

    bool isClosed_ = false;
};

}  // namespace twofold
