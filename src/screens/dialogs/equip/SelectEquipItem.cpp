/*
 * Draws one item of the selection list and reports a tap on it. UpdateCell hands the data to the
 * nested EquipItem and OnClick reads it back from there, so the cell keeps no second copy that
 * could differ.
 */
#include "engine/scene/Binder.h"
#include "screens/dialogs/equip/SelectEquipDialog.h"
#include "screens/pages/equip/EquipItem.h"

namespace twofold {

// A cell of the SelectEquipDialog's list.
class SelectEquipItem : public SimpleCellView<std::shared_ptr<EquipInfo>> {
public:
    void Bind(Binder& bind) override {
        bind.Field("EquipItem", EquipItem);
        bind.Action("OnClick", &SelectEquipItem::OnClick);
    }

    void UpdateCell(int /*index*/, const std::shared_ptr<EquipInfo>& data) override { EquipItem->SetData(data); }

private:
    void OnClick() {
        if (const SelectEquipDialog* dialog = SelectEquipDialog::Ins()) dialog->OnEquipItemClick(EquipItem->info);
    }

    Ref<twofold::EquipItem> EquipItem;
};

TWOFOLD_COMPONENT(SelectEquipItem);

}  // namespace twofold
