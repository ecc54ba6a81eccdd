/*
 * Writes a value with at most four decimals and no trailing zeros, so 1.50 reads 1.5, and fills or
 * hides an attribute row with it.
 */
#include "screens/dialogs/equip/AttrItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"

namespace twofold {

std::string AttrNumberText(double value) {
    return ToText(value, "0.####");
}

void AttrItem::Bind(Binder& bind) {
    bind.Field("txtNum", txtNum);
}

void AttrItem::SetState(double value) {
    GetNode()->SetActive(value != 0);
    txtNum->SetText(AttrNumberText(value));
}

TWOFOLD_COMPONENT(AttrItem);

}  // namespace twofold
