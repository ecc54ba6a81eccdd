#pragma once

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

// Blocks the screen behind a spinner until whoever opened it closes it.
class WaitingDialog : public SingleUiBehaviour<WaitingDialog> {
public:
    static void Show();
};

}  // namespace twofold
