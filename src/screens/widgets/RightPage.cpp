/*
 * Polls the game module every frame for the time left on three boosts and passes each value to its
 * own button record. The record remembers the last whole second it showed and touches its label
 * and light only when that changes, so polling every frame stays cheap.
 */
#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/util/SUtility.h"

namespace twofold {

// The board's three boost buttons. While a boost runs, its button is lit and shows the time left in place of its name.
class RightPage : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Field("txtCoin", coin_.label);
        bind.Field("txtDrop", drop_.label);
        bind.Field("txtSpeed", speed_.label);
        bind.Field("litCoin", coin_.lit);
        bind.Field("litDrop", drop_.lit);
        bind.Field("litSpeed", speed_.lit);
    }

private:
    struct BoostButton {
        static constexpr int kOff = -1;

        void Show(float secondsLeft, std::string_view nameKey) {
            const bool running = secondsLeft > 0;
            // The last fraction of a second must differ from a boost that is off: 0.4 seconds left
            // gives 0 and stays lit, while 0 left gives -1. As shownSecond starts empty, the first
            // call draws the button in either state.
            const int second = running ? static_cast<int>(secondsLeft) : kOff;
            if (std::exchange(shownSecond, second) == second) return;
            label->SetText(running ? SUtility::Kit_NumToTime(secondsLeft) : LocalizedUtil::T(nameKey));
            lit->SetActive(running);
        }

        Ref<Text> label;
        Ref<Node> lit;
        std::optional<int> shownSecond;
    };

    void OnUpdate() override {
        const GameModule& game = *Client::Ins()->Game;
        coin_.Show(game.DoubleCoinTime(), "DoubleCoinDialog_Content_DialogTitle_TextTitle1");
        drop_.Show(game.DoubleDropTime(), "DoubleDropDialog_Content_DialogTitle_TextTitle1");
        speed_.Show(game.DoubleSpeedTime(), "DoubleSpeedDialog_Content_DialogTitle_TextTitle1");
    }

    BoostButton coin_;
    BoostButton drop_;
    BoostButton speed_;
};

TWOFOLD_COMPONENT(RightPage);

}  // namespace twofold
