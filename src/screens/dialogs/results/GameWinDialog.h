#pragma once

#include <string>
#include <vector>

#include "client/equip/EquipInfo.h"
#include "foundation/ui/UIBehaviour.h"
#include "screens/dialogs/kit/RewardVideo.h"

namespace twofold {

class EquipItem;

// The drops of a beaten campaign boss, with better ones on top for a video.
class GameWinDialog : public UIBehaviour {
public:
    static void Show(EquipList normalEquips, EquipList betterEquips);

    void Bind(Binder& bind) override;
    void OnUIShowArgs(EquipList normal, EquipList better);
    void OnUIClose() override;

private:
    void OnOKClick();
    void GetBetterEquips();
    void Finish(int badges, std::string_view toastKey);

    std::vector<Ref<EquipItem>> NormalItems;
    std::vector<Ref<EquipItem>> BetterItems;
    // The video mark.
    Ref<Node> icon;
    EquipList normalEquips;
    EquipList betterEquips;
    RewardVideo video_{*this};
};

}  // namespace twofold
