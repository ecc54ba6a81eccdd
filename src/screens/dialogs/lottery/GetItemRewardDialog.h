#pragma once

#include "client/equip/EquipInfo.h"
#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class EquipItem;
class SimpleScroller;
class Text;

// Shows what a draw has won. The items are already in the bag.
class GetItemRewardDialog : public UIBehaviour {
public:
    static void Show(EquipList items);

    void Bind(Binder& bind) override;
    void OnUIShowArgs(EquipList items);

private:
    Ref<twofold::SimpleScroller> SimpleScroller;
    // The draw's finest item, above the list.
    Ref<EquipItem> best_;
    Ref<Text> bestName_;
    EquipList equipInfos;
};

}  // namespace twofold
