/*
 * Sends the tab's grade to the bag page on a click. The page answers through SetState, which
 * lights the tab whose grade is the present filter.
 */
#include "screens/pages/bag/BagToggle.h"

#include "engine/scene/Binder.h"
#include "screens/pages/bag/BagPage.h"

namespace twofold {

void BagToggle::Bind(Binder& bind) {
    bind.Field("Grade", Grade);
    bind.Field("goToggle", goToggle);
    bind.Action("OnClick", &BagToggle::OnClick);
}

void BagToggle::OnClick() {
    BagPage::Ins()->ShowBag(Grade);
}

TWOFOLD_COMPONENT(BagToggle);

}  // namespace twofold
