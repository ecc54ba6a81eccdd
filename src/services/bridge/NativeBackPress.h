#pragma once

#include "engine/scene/Component.h"

namespace twofold {

// Turns the back key into a quit request to the host, unless a dialog is open. The bridge puts one on the client root.
class NativeBackPress : public Component {
private:
    // Late, so that a screen with a use for the key gets it first.
    void OnLateUpdate() override;
};

}  // namespace twofold
