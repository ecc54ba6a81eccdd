/*
 * Passes tips straight to the shared CommonTip toast, without a screen.
 */
#include "client/ports/DialogPort.h"

#include "foundation/ui/CommonTip.h"

namespace twofold {

void DialogPort::ShowTip(const std::string& text) {
    CommonTip::Show(text);
}

}  // namespace twofold
