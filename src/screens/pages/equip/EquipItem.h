#pragma once

#include <memory>

#include "foundation/ui/SimpleScroller.h"

namespace twofold {

class EquipInfo;
class Image;
class Text;

// The picture of one piece of equipment (UI/EquipItem), on its own or as the cell of a list of `EquipList`.
class EquipItem : public SimpleCellView<std::shared_ptr<EquipInfo>> {
public:
    void Bind(Binder& bind) override;

    void SetData(std::shared_ptr<EquipInfo> equipInfo);
    void UpdateCell(int /*index*/, const std::shared_ptr<EquipInfo>& data) override { SetData(data); }
    void RefreshData();

    // Whether a tap opens the item's sheet.
    bool CanClick = false;
    std::shared_ptr<EquipInfo> info;

private:
    void OnClick();

    Ref<Image> imgGrade;
    Ref<Image> imgIcon;
    Ref<Text> txtLevel;
    // Only on the cards of the lists that the player chooses from.
    Ref<Text> score_;
};

}  // namespace twofold
