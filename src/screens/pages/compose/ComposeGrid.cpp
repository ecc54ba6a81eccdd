/*
 * Settles what a card dropped on a cell does. An empty cell, or the card's own, takes it in;
 * otherwise the two cards merge if they can, and swap if not.
 */
#include "screens/pages/compose/ComposeGrid.h"

#include "client/compose/ComposeModule.h"
#include "client/core/Client.h"
#include "engine/scene/Binder.h"
#include "screens/pages/compose/ComposeItem.h"
#include "screens/pages/compose/ComposePage.h"

namespace twofold {

void ComposeGrid::OnDrop(const PointerEvent& event) {
    ComposePage& page = *ComposePage::Ins();
    ComposeItem* dragItem = ComposeItem::CarriedBy(event);
    if (!dragItem || page.IsDragLocked()) return;

    ComposeItem* gridItem = page.CardIn(GetNode());
    if (!gridItem || gridItem == dragItem) return dragItem->PlaceIn(GetNode());
    // A card that is being merged is not disturbed; the dragged one goes back to its own cell when
    // its drag ends.
    if (gridItem->State == ComposeItemState::IsComposing) return;
    if (Client::Ins()->Compose->IsCanCompose(dragItem->HeroInfo, gridItem->HeroInfo)) {
        return page.ComposeHeroItem(*dragItem, *gridItem);
    }
    // The resident moves first, because PlaceIn overwrites the dragged card's originParent. With A
    // from cell 1 dropped on B in cell 2, B goes to 1 and then A to 2; the other way round both
    // would end up in 2.
    gridItem->PlaceIn(dragItem->originParent);
    dragItem->PlaceIn(GetNode());
}

TWOFOLD_COMPONENT(ComposeGrid);

}  // namespace twofold
