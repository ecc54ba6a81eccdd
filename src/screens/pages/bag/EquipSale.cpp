/*
 * Quotes a price for the items, asks the player, and sells them on a yes. The list travels inside
 * the confirm callback, and Sell then redraws whichever of the bag page, lottery dialog and board
 * exist.
 */
#include "screens/pages/bag/EquipSale.h"

#include "client/core/Client.h"
#include "client/core/Saturate.h"
#include "client/equip/EquipModule.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "screens/board/GameBoard.h"
#include "screens/dialogs/kit/CommonDialog.h"
#include "screens/dialogs/lottery/LotteryDialog.h"
#include "screens/pages/bag/BagPage.h"

namespace twofold {
namespace {

void Sell(const EquipList& items) {
    // The payment is what RemoveEquips returns at this moment, not the sum quoted in the question.
    // At zero there is neither payment nor coin sound.
    if (const int pot = Client::Ins()->Equip->RemoveEquips(items); pot > 0) {
        Client::Ins()->Player->AddPot(pot, true);
        AudioManager::PlaySfx("Audio/coin");
    }
    if (BagPage* bag = BagPage::Ins()) bag->Refresh();
    if (LotteryDialog* lottery = LotteryDialog::Ins()) lottery->ReFresh();
    if (GameBoard* board = GameBoard::Ins()) board->ReFreshPotCount();
}

}  // namespace

void OfferEquipSale(EquipList items) {
    using LocalizedUtil::T;
    int pot = 0;
    // The sum stops at the limit of int instead of overflowing. It must be complete before the
    // list is moved into the callback below.
    for (const auto& item : items) pot = SaturatingAdd(pot, item->SellPot());
    CommonDialog::Confirm(T("UI_BAGPAGE"), T("UI_BAGPAGE_1") + "\n" + T("UI_BAGPAGE_2", pot),
                          [items = std::move(items)] { Sell(items); }, {});
    // The tasks count the question, whatever the answer.
    GameModule::SellEquip.Trigger();
}

}  // namespace twofold
