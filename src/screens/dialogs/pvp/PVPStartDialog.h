#pragma once

#include "foundation/ui/UIBehaviour.h"
#include "screens/dialogs/kit/RewardVideo.h"

namespace twofold {

class PVPRankItem;
class SimpleScroller;
class Text;

// The ladder with the player's place on it, and the way into a fight. Videos give another fight or a buff.
class PVPStartDialog : public UIBehaviour {
public:
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow() override;

private:
    void RefreshData();
    void OnStartMatchClick();
    void OnGetPVPTimes();
    void OnRandomBuffClick();

    Ref<SimpleScroller> Scroller;
    Ref<PVPRankItem> MyRankItem;
    Ref<Node> goWatchAD;
    Ref<Node> goStartMatch;
    Ref<Text> txtLeftTimes;
    Ref<Text> txtBuff;
    RewardVideo video_{*this};
};

}  // namespace twofold
