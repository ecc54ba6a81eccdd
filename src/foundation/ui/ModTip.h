#pragma once

#include "foundation/ui/UIMod.h"
#include "foundation/util/Singleton.h"

namespace twofold {

// The layer above all dialogs, for toasts and flying icons. It lives beside ModMenu.
class ModTip : public Singleton<ModTip, UIMod> {};

}  // namespace twofold
