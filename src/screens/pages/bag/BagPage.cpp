/*
 * Shows the bag filtered by grade and offers the filtered items for sale. A tab calls ShowBag, and
 * Refresh then sorts the bag, rebuilds `list` and redraws the tabs. OnUpdate does the same when
 * the bag's revision has moved on.
 */
#include "screens/pages/bag/BagPage.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/equip/BagModule.h"
#include "engine/scene/Binder.h"
#include "foundation/ui/SimpleScroller.h"
#include "screens/board/GameBoard.h"
#include "screens/pages/bag/BagToggle.h"
#include "screens/pages/bag/EquipSale.h"

namespace twofold {
namespace {

constexpr size_t kLeastCells = 10;

}  // namespace

void BagPage::Bind(Binder& bind) {
    bind.Field("Scroller", Scroller);
    bind.Field("Toggles", Toggles);
    bind.Field("goSell", goSell);
    bind.Field("emptyHint", emptyHint_);
    bind.Action("OneKeySell", &BagPage::OneKeySell);
}

// Items may be won while the page lies open.
void BagPage::OnUpdate() {
    const bool shown = GameBoard::Ins() && GameBoard::Ins()->CurPageType == PageType::Bag;
    if (shown && bagRevision_ != Client::Ins()->Bag->Revision()) Refresh();
}

void BagPage::ShowBag(int grade) {
    // Choosing the present grade again keeps the scroll position.
    if (grade == CurGrade) return;
    CurGrade = grade;
    Scroller->ScrollTo(0);
    Refresh();
}

void BagPage::Refresh() {
    goSell->SetActive(CurGrade != kAllGrades);
    for (BagToggle* toggle : Toggles) toggle->SetState(CurGrade);

    BagModule& bag = *Client::Ins()->Bag;
    // The sort comes before the revision is read, so a change it makes to the number would not
    // cause another refresh on the next update.
    bag.SortByScore();
    bagRevision_ = bag.Revision();
    list.clear();
    std::ranges::copy_if(bag.Bags(), std::back_inserter(list),
                         [this](const auto& entry) { return CurGrade == kAllGrades || entry->Grade() == CurGrade; });
    // Tested before the padding, after which the list is never empty.
    emptyHint_->SetActive(list.empty());
    // Three items become ten entries, seven of them null; 25 items stay 25.
    list.resize(std::max(list.size(), kLeastCells));
    Scroller->SetDatas(list);
}

void BagPage::OneKeySell() {
    EquipList items;
    for (const auto& entry : list) {
        // The padding is skipped, as it holds no item to sell.
        if (entry) items.push_back(entry->ItemInfo);
    }
    OfferEquipSale(std::move(items));
}

TWOFOLD_COMPONENT(BagPage);

}  // namespace twofold
