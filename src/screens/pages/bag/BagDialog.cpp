/*
 * Lists the bag's contents and keeps the list in step with the bag. Fill notes the revision it has
 * drawn, and OnUpdate fills again once the bag's number differs.
 */
#include "screens/pages/bag/BagDialog.h"

#include "client/core/Client.h"
#include "client/equip/BagModule.h"
#include "engine/scene/Binder.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/ui/SimpleScroller.h"

namespace twofold {

void BagDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/BagDialog"});
}

void BagDialog::Bind(Binder& bind) {
    bind.Field("Scroller", Scroller);
    bind.Field("emptyHint", emptyHint_);
    bind.Action("Close", &BagDialog::Close);
}

// An item can be sold from its sheet, over this dialog.
void BagDialog::OnUpdate() {
    if (bagRevision_ != Client::Ins()->Bag->Revision()) Fill();
}

void BagDialog::Fill() {
    const BagModule& bag = *Client::Ins()->Bag;
    // Noted together with the drawing, so the next OnUpdate finds equal numbers and leaves the
    // scroller alone.
    bagRevision_ = bag.Revision();
    emptyHint_->SetActive(bag.Bags().empty());
    Scroller->SetDatas(bag.Bags());
}

TWOFOLD_COMPONENT(BagDialog);

}  // namespace twofold
