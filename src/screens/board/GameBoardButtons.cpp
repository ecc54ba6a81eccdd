/*
 * Answers the taps on the board's buttons, which BindButtons ties to their action names while the
 * board is being bound. Several handlers simply open a dialog. Those for PVE, PVP and transfer
 * look at the client's state first and may show a localized tip instead, and PVE and PVP ignore
 * the tap altogether during a boss fight. The boss button starts the fight and then changes which
 * buttons the board shows.
 */
#include <algorithm>

#include "battle/GameManager.h"
#include "battle/fighters/Hero.h"
#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/guide/GuideModule.h"
#include "client/pvp/PVPModule.h"
#include "engine/scene/Binder.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/CommonTip.h"
#include "screens/board/GameBoard.h"
#include "screens/dialogs/boosts/DoubleCoinDialog.h"
#include "screens/dialogs/boosts/DoubleDropDialog.h"
#include "screens/dialogs/boosts/DoubleSpeedDialog.h"
#include "screens/dialogs/boosts/SkillPointDialog.h"
#include "screens/dialogs/daily/DailyActivityDialog.h"
#include "screens/dialogs/lottery/LotteryDialog.h"
#include "screens/dialogs/pve/PVEDialog.h"
#include "screens/dialogs/pvp/PVPStartDialog.h"
#include "screens/dialogs/settings/SettingDialog.h"
#include "screens/dialogs/shop/ShopDialog.h"
#include "screens/dialogs/transfer/TransferDialog.h"
#include "screens/pages/bag/BagDialog.h"
#include "services/bridge/NativeModule.h"

namespace twofold {
namespace {

// Asks the battle at each tap, so the answer does not depend on which buttons happen to be hidden.
bool IsBossFight() {
    return Client::Ins()->Battle().Mode() == GameMode::Boss;
}

// Returns void, so that a handler can show the tip and leave in a single return statement.
void Refuse(std::string_view key) {
    CommonTip::Show(LocalizedUtil::T(key, "\n"));
}

}  // namespace

void GameBoard::BindButtons(Binder& bind) {
    bind.Action("OnFightBossClick", &GameBoard::OnFightBossClick);
    bind.Action("BtnPVE", &GameBoard::BtnPVE);
    bind.Action("BtnPVP", &GameBoard::BtnPVP);
    bind.Action("OnTransferBtnClick", &GameBoard::OnTransferBtnClick);
    bind.Action("BtnCardPage", &GameBoard::BtnCardPage);
    bind.Action("OnBagClick", &GameBoard::OnBagClick);
    bind.Action("BtnDoubleSpeed", &GameBoard::BtnDoubleSpeed);
    bind.Action("BtnDoubleCoin", &GameBoard::BtnDoubleCoin);
    bind.Action("BtnDoubleDrop", &GameBoard::BtnDoubleDrop);
    bind.Action("BtnSkillPoint", &GameBoard::BtnSkillPoint);
    bind.Action("BtnDaily", &GameBoard::BtnDaily);
    bind.Action("BtnShop", &GameBoard::BtnShop);
    bind.Action("BtnSettings", &GameBoard::BtnSettings);
    bind.Action("OnMoreGameBtnClick", &GameBoard::OnMoreGameBtnClick);
}

void GameBoard::OnFightBossClick() {
    GameManager::Ins()->FightBoss();
    // The two flags run opposite ways: false hides the boss button, while true hides the four ways
    // into other modes. This handler does not bring them back; that takes later calls with the
    // opposite values.
    ShowFightBoss(false);
    EnterOtherMode(true);
}

void GameBoard::BtnPVE() {
    if (IsBossFight()) return;
    // The level comes before the team, so a player who lacks both is told about the level only.
    // Reaching exactly kDungeonLevel is enough.
    if (Client::Ins()->Game->NowMapLevel() < GameModule::kDungeonLevel) return Refuse("UI_GAMEBOARD_BTNPVE_1");
    if (!Client::Ins()->Game->HasFullTeam()) return Refuse("UI_GAMEBOARD_BTNPVE_2");
    PVEDialog::Show();
}

void GameBoard::BtnPVP() {
    if (IsBossFight()) return;
    if (!Client::Ins()->Game->HasFullTeam()) return Refuse("UI_GAMEBOARD_BTNPVE");
    const GuideModule& guides = *Client::Ins()->Guide;
    // The guide about a lost match gets its turn only once the PvP guide has ended. The start
    // dialog opens in either case.
    if (guides.PvpGuide && guides.PvpGuide->IsEnd() && Client::Ins()->PVP->IsfirstLose()) {
        guides.PVPLoseGuide->CheckGuide();
    }
    PVPStartDialog::Show();
}

// Transfer is for the heroes on the map, the first of them that is high enough.
void GameBoard::OnTransferBtnClick() {
    std::vector<Hero*> ready;
    for (Hero* hero : Hero::HeroList) {
        if (TransferDialog::IsReady(hero)) ready.push_back(hero);
    }
    // This also guards front() below, which needs at least one hero.
    if (ready.empty()) return Refuse("NO_HERO_LEVEL_TO_TEN");
    CurrentHero = ready.front();
    TransferDialog::Show(CurrentHero);
}

// Unlike PVE and PVP, this does not ask for the battle's mode; during a boss fight it is
// EnterOtherMode that hides the lottery button.
void GameBoard::BtnCardPage() {
    LotteryDialog::Show();
}

void GameBoard::OnBagClick() {
    BagDialog::Show();
}

void GameBoard::BtnDoubleSpeed() {
    DoubleSpeedDialog::Show(false);
}

void GameBoard::BtnDoubleCoin() {
    DoubleCoinDialog::Show();
}

void GameBoard::BtnDoubleDrop() {
    DoubleDropDialog::Show();
}

void GameBoard::BtnSkillPoint() {
    SkillPointDialog::Show();
}

void GameBoard::BtnDaily() {
    DailyActivityDialog::Show();
}

void GameBoard::BtnShop() {
    ShopDialog::Show();
}

void GameBoard::BtnSettings() {
    SettingDialog::Show();
}

// Hands over to the native module instead of opening a dialog. UpdateMoreGame shows the button
// only while the config supports it.
void GameBoard::OnMoreGameBtnClick() {
    Client::Ins()->Native->MoreGame();
}

}  // namespace twofold
