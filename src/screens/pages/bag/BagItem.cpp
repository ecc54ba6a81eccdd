/*
 * Draws one cell of a bag list and opens the item's sheet on a click. UpdateCell stores the entry,
 * which Refresh and OnClick then test, so an empty place draws no item and ignores clicks.
 */
#include "client/equip/BagModule.h"
#include "engine/scene/Binder.h"
#include "screens/dialogs/equip/EquipInfoDialog.h"
#include "screens/pages/equip/EquipItem.h"

namespace twofold {

// A cell of the bag's lists. A null entry is an empty place.
class BagItem : public SimpleCellView<std::shared_ptr<BagItemInfo>> {
public:
    void Bind(Binder& bind) override {
        bind.Field("EquipItem", EquipItem);
        bind.Field("goEmpty", goEmpty);
        bind.Action("OnClick", &BagItem::OnClick);
    }

    void UpdateCell(int /*index*/, const std::shared_ptr<BagItemInfo>& data) override {
        ItemInfo = data;
        // Both nodes are set on every call, so a cell that showed an item turns empty when it is
        // given null.
        goEmpty->SetActive(!data);
        EquipItem->GetNode()->SetActive(data != nullptr);
        Refresh();
    }

private:
    void Refresh() {
        if (ItemInfo) EquipItem->SetData(ItemInfo->ItemInfo);
    }

    void OnClick() {
        if (ItemInfo) EquipInfoDialog::Show(ItemInfo->ItemInfo);
    }

    std::shared_ptr<BagItemInfo> ItemInfo;
    Ref<twofold::EquipItem> EquipItem;
    Ref<Node> goEmpty;
};

TWOFOLD_COMPONENT(BagItem);

}  // namespace twofold
