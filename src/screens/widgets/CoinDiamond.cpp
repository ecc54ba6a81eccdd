/*
 * Shows the player's coins and diamonds, and animates icons that fly from a reward to the matching
 * counter. While enabled it listens to the player module's refresh event and rereads both balances
 * on each one. GetCurrencyEff takes icons from the effect pool and starts one FlyIcon routine for
 * each; an arriving icon returns to the pool and makes its counter bump. The flights never change
 * a balance.
 */
#include "screens/widgets/CoinDiamond.h"

#include "battle/GameManager.h"
#include "client/core/Client.h"
#include "client/player/PlayerModule.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/resources/UResources.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/ModTip.h"
#include "foundation/util/Pool.h"
#include "foundation/util/SUtility.h"
#include "screens/dialogs/boosts/AddCoinDialog.h"
#include "screens/dialogs/lottery/LotteryDialog.h"
#include "screens/widgets/Flight.h"

namespace twofold {
namespace {

// Fly multiplies this by 3, so halfway an icon is up to 150 canvas units to either side of its
// start and up to 150 towards negative y.
constexpr Rect kSwerve{{-50, -50}, {50, 0}};

}  // namespace

void CoinDiamond::Bind(Binder& bind) {
    bind.Field("txtCoin", txtCoin);
    bind.Field("txtDiamond", txtDiamond);
    bind.Field("trsCoin", trsCoin);
    bind.Field("trsDiamond", trsDiamond);
    bind.Action("BtnAddCoin", &CoinDiamond::BtnAddCoin);
    bind.Action("BtnAddDiamond", &CoinDiamond::BtnAddDiamond);
}

void CoinDiamond::OnEnable() {
    PlayerModule::EventOnRefreshCoinDiamondPot.Register(this, &CoinDiamond::RefreshInfo);
    // The event is not heard while the wallet is disabled, so the balances are read afresh here.
    RefreshInfo();
}

void CoinDiamond::OnDisable() {
    PlayerModule::EventOnRefreshCoinDiamondPot.Remove(this, &CoinDiamond::RefreshInfo);
    // Icons still in flight are destroyed, not pooled. The exchange empties goEffs before the
    // loop, and an icon that is already gone is skipped.
    for (Node* icon : std::exchange(goEffs, {})) {
        if (icon) icon->Destroy();
    }
}

void CoinDiamond::RefreshInfo() {
    const PlayerModule& player = *Client::Ins()->Player;
    txtCoin->SetText(SUtility::Kit_FormatBigNum(player.Coin(), 2));
    txtDiamond->SetText(std::to_string(player.Diamond()));
}

void CoinDiamond::BtnAddCoin() {
    AddCoinDialog::Show();
}

void CoinDiamond::BtnAddDiamond() {
    LotteryDialog::Show();
}

// The lower bound is capped by the upper one: a request for 500 with a `max` of 30 becomes the
// range 30 to 30.
void CoinDiamond::GetCurrencyEff(Vec2 posSpawn, CurrencyType type, int min, int max) {
    const bool isCoin = type == CurrencyType::Coin;
    if (!IsLive() || !GameManager::Ins() || (!isCoin && type != CurrencyType::Diamond)) return;
    const TemplatePtr goEff = UResources::Load<Template>(isCoin ? "Effect/Eff_Coin" : "Effect/Eff_Diamond");
    // A task asks for as many icons as it pays diamonds, which may be far more than `max`.
    for (int count = Random::Cosmetic().Range(std::min(min, max), max); count > 0; --count) {
        Node* icon = GameManager::Ins()->EffectPool->Spawn(goEff, posSpawn);
        icon->SetParentKeepingPosition(ModTip::Ins()->GetNode());
        icon->SetScale(1);
        goEffs.emplace_back(icon);
        StartRoutine(FlyIcon(icon, isCoin ? trsCoin : trsDiamond));
    }
}

Routine CoinDiamond::FlyIcon(Ref<Node> icon, Ref<Node> target) {
    co_await Fly(icon, target->Position(), kSwerve);
    // The icon must leave goEffs before it goes back to the pool, or a later OnDisable would
    // destroy a node that the pool owns again.
    std::erase(goEffs, icon);
    if (icon) GameManager::Ins()->EffectPool->Despawn(icon);
    Greet(*target);
}

// The icons of one reward arrive together, and ring once.
void CoinDiamond::Greet(Node& target) {
    // The bump plays for each icon, but the sound only for the first in a frame. If three arrive
    // in frame 900, the first finds an older number and rings; the other two find 900 and stay
    // silent.
    target.GetComponent<Animator>()->Play("Bump");
    if (std::exchange(greetedInFrame_, Clock::Frame()) != Clock::Frame()) AudioManager::PlaySfx("Audio/coin");
}

TWOFOLD_COMPONENT(CoinDiamond);

}  // namespace twofold
