#pragma once

#include "screens/dialogs/pvp/PVPResultDialog.h"

namespace twofold {

// A lost ladder fight.
class PVPLoseDialog : public PVPResultDialog {
public:
    static void Show(int addScore);

    void OnUIShowArgs(int addScore);
};

}  // namespace twofold
