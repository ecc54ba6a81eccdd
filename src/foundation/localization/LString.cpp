/*
 * Each call adds one named text table to the shared LocalizedDict, where a later table wins for a
 * repeated key.
 */
#include "foundation/localization/LString.h"

#include "foundation/localization/LocalizedDict.h"

namespace twofold {

void LString::Load_VornText() {
    LocalizedDict::Ins()->Load("VornText");
}
void LString::Load_ScriptText() {
    LocalizedDict::Ins()->Load("ScriptText");
}
void LString::Load_UIPrefabText() {
    LocalizedDict::Ins()->Load("UIPrefabText");
}

}  // namespace twofold
