/*
 * Fills one ability row. An unlocked ability shows its plain text in the unlocked colour; a locked
 * one puts that text and `index` into the localized "DEBLOCKING" message, takes the locked colour
 * and greys the title.
 */
#include "screens/dialogs/transfer/TransferAddListItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"

namespace twofold {

void TransferAddListItem::Bind(Binder& bind) {
    bind.Field("DescText", DescText);
    bind.Field("title", title);
    bind.Field("index", index);
    bind.Required("unlockedColor", unlockedColor_);
    bind.Required("lockedColor", lockedColor_);
}

void TransferAddListItem::Init(const std::string& text, bool isUnlocked) {
    DescText->SetText(isUnlocked ? text : LocalizedUtil::T("DEBLOCKING", text, index));
    DescText->SetColor(isUnlocked ? unlockedColor_ : lockedColor_);
    title->SetGrey(!isUnlocked);
}

TWOFOLD_COMPONENT(TransferAddListItem);

}  // namespace twofold
