/*
 * Offers the normal and the better equipment of a beaten boss and pays what the player chooses.
 * Show passes both lists to OnUIShowArgs, which keeps them and fills the two rows of cells. OK
 * takes the normal list and the video takes both; either way ends in Finish, which adds the
 * badges, forgets the stored loot and closes. OnUIClose then sends the heroes on.
 */
#include "screens/dialogs/results/GameWinDialog.h"

#include "battle/GameManager.h"
#include "client/core/Client.h"
#include "client/equip/EquipModule.h"
#include "client/game/GameModule.h"
#include "client/guide/GuideModule.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/ModMenu.h"
#include "screens/board/GameBoard.h"
#include "screens/pages/equip/EquipItem.h"

namespace twofold {
namespace {

// Totals for one win, not parts of a sum: the video path pays 2 badges, not 1 + 2.
constexpr int kNormalBadges = 1;
constexpr int kBetterBadges = 2;

// Cells past the end of the list are hidden: 3 items in 5 cells leave the last two off. The cells
// set the limit of what is shown, so a longer list is cut in the display only.
void Fill(const std::vector<Ref<EquipItem>>& cells, const EquipList& items) {
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->GetNode()->SetActive(i < items.size());
        if (i < items.size()) cells[i]->SetData(items[i]);
    }
}

// Saves the whole list, then starts an effect on the board from the place of each visible cell.
// Hidden cells got no item from Fill, so their `info` must not be used.
void Take(const EquipList& items, const std::vector<Ref<EquipItem>>& cells) {
    Client::Ins()->Equip->SaveEquips(items);
    for (const Ref<EquipItem>& cell : cells) {
        if (cell->GetNode()->IsActive()) GameBoard::Ins()->GetEquipEff(cell->GetNode()->Position(), cell->info);
    }
}

}  // namespace

void GameWinDialog::Show(EquipList normalEquips, EquipList betterEquips) {
    ModMenu::Ins()->Overlay({kAlphaBGBlock, "UI/GameWinDialog"},
                            UIArgs::For<GameWinDialog>(std::move(normalEquips), std::move(betterEquips)));
}

void GameWinDialog::Bind(Binder& bind) {
    bind.Field("NormalItems", NormalItems);
    bind.Field("BetterItems", BetterItems);
    bind.Field("icon", icon);
    bind.Action("OnOKClick", &GameWinDialog::OnOKClick);
    bind.Action("GetBetterEquips", &GameWinDialog::GetBetterEquips);
}

void GameWinDialog::OnUIShowArgs(EquipList normal, EquipList better) {
    // Kept as members, because the lists are needed again when a button is clicked.
    normalEquips = std::move(normal);
    betterEquips = std::move(better);
    Fill(NormalItems, normalEquips);
    Fill(BetterItems, betterEquips);
    icon->SetActive(!Client::Ins()->Guide->IsGuiding());
    AudioManager::PlaySfx("Audio/win");
}

// Here rather than in the buttons, so that the heroes also walk on when a tutorial clears the screen.
void GameWinDialog::OnUIClose() {
    // Covers a close without either button; after Finish it is merely a second call.
    Client::Ins()->Game->ForgetBossLoot();
    if (GameManager* battle = GameManager::Ins()) battle->SetHeroToMapEndPos();
}

void GameWinDialog::OnOKClick() {
    Take(normalEquips, NormalItems);
    Finish(kNormalBadges, "UI_GAMEWINDIALOG");
}

void GameWinDialog::GetBetterEquips() {
    video_.PlayUnlessGuiding([this] {
        Take(normalEquips, NormalItems);
        Take(betterEquips, BetterItems);
        Finish(kBetterBadges, "UI_GAMEWINDIALOG_1");
    });
}

// The caller runs Take first, since this drops the stored loot and closes the dialog, and saves no
// equipment itself.
void GameWinDialog::Finish(int badges, std::string_view toastKey) {
    GameBoard::Ins()->BagEff();
    Client::Ins()->Player->AddWarriorBadges(badges);
    // In the frame that pays it, or a game killed before the dialog has closed would pay it again.
    Client::Ins()->Game->ForgetBossLoot();
    CommonTip::Show(LocalizedUtil::T(toastKey));
    AudioManager::PlaySfx("Audio/reward");
    Close();
}

TWOFOLD_COMPONENT(GameWinDialog);

}  // namespace twofold
