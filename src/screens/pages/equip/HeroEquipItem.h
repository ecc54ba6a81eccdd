#pragma once

#include <memory>

#include "client/equip/EquipType.h"
#include "engine/scene/Component.h"

namespace twofold {

class EquipItem;
class HeroInfo;
class Image;

// One of the equipment page's five slots: the worn item, or an invitation to choose one.
class HeroEquipItem : public Component {
public:
    void Bind(Binder& bind) override;

    void SetData(std::shared_ptr<HeroInfo> heroInfo, EquipType type);
    void RefreshData();

private:
    void OnClick();
    bool CanFill() const;

    Ref<twofold::EquipItem> EquipItem;
    Ref<Image> goAdd;
    // On the weapon slot only.
    Ref<Image> imgEquipType;
    std::shared_ptr<HeroInfo> info;
    EquipType equipType = EquipType::Weapon;
};

}  // namespace twofold
