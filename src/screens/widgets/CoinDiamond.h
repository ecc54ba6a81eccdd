#pragma once

#include <vector>

#include "client/player/CurrencyType.h"
#include "foundation/util/Singleton.h"

namespace twofold {

class Text;

// The wallet at the top of the board, and the coins and diamonds that rewards send flying to it.
class CoinDiamond : public Singleton<CoinDiamond> {
public:
    void Bind(Binder& bind) override;

    // Sends at least `min` and fewer than `max` icons from that place on the canvas; none while the wallet is hidden.
    // They are only for show: the balance is the player module's.
    void GetCurrencyEff(Vec2 posSpawn, CurrencyType type, int min, int max);
    void RefreshInfo();

private:
    void OnEnable() override;
    void OnDisable() override;
    void BtnAddCoin();
    void BtnAddDiamond();
    Routine FlyIcon(Ref<Node> icon, Ref<Node> target);
    void Greet(Node& target);

    Ref<Text> txtCoin;
    Ref<Text> txtDiamond;
    Ref<Node> trsCoin;
    Ref<Node> trsDiamond;
    // The icons in flight.
    std::vector<Ref<Node>> goEffs;
    int64_t greetedInFrame_ = -1;
};

}  // namespace twofold
