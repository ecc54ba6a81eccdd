#pragma once

#include <memory>

#include "client/equip/EquipType.h"
#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class EquipInfo;
class HeroInfo;
class SimpleScroller;

// The unworn items that fit one slot of one hero.
class SelectEquipDialog : public SingleUiBehaviour<SelectEquipDialog> {
public:
    // Only says so when nothing fits.
    static void Show(EquipType type, std::shared_ptr<HeroInfo> hero);

    void Bind(Binder& bind) override;
    void OnUIShowArgs(EquipType type, std::shared_ptr<HeroInfo> hero);
    void OnEquipItemClick(std::shared_ptr<EquipInfo> item) const;

private:
    Ref<SimpleScroller> Scroller;
    EquipType equipType = EquipType::Weapon;
    std::shared_ptr<HeroInfo> heroInfo;
};

}  // namespace twofold
