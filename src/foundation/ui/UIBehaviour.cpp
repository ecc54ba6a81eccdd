/*
 * Both calls go through the group, so once it has closed, Close does nothing and IsOnTop is false.
 */
#include "foundation/ui/UIBehaviour.h"

#include "foundation/ui/UIStack.h"

namespace twofold {

void UIBehaviour::Close() {
    if (IsOpen()) group_->Stack->Close(group_, true);
}

bool UIBehaviour::IsOnTop() const {
    return IsOpen() && group_->Stack->TopGroup() == group_.Get();
}

}  // namespace twofold
