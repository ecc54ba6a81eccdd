/*
 * Passes requests on to the screens without keeping any state. ScreenDialogs opens the matching
 * dialog or returns to the board. ScreenBoard looks up the current board on every call, so it can
 * be used before the board exists and after it has gone: commands then do nothing, and questions
 * are answered with false or no rectangle.
 */
#include "screens/board/ScreenPorts.h"

#include "engine/ui/Canvas.h"
#include "foundation/ui/ModMenu.h"
#include "screens/board/BattleField.h"
#include "screens/board/GameBoard.h"
#include "screens/dialogs/boosts/SkillPointDialog.h"
#include "screens/dialogs/pve/PVELoseDialog.h"
#include "screens/dialogs/pve/PVEWinDialog.h"
#include "screens/dialogs/pvp/PVPLoseDialog.h"
#include "screens/dialogs/pvp/PVPWinDialog.h"
#include "screens/dialogs/results/GameLoseDialog.h"
#include "screens/dialogs/results/GameWinDialog.h"
#include "screens/widgets/CoinDiamond.h"
#include "screens/widgets/FightBoards.h"

namespace twofold {

void ScreenDialogs::ShowSkillPointDialog() {
    SkillPointDialog::Show();
}

void ScreenDialogs::ShowGameWinDialog(const std::vector<std::shared_ptr<EquipInfo>>& normal,
                                      const std::vector<std::shared_ptr<EquipInfo>>& better) {
    GameWinDialog::Show(normal, better);
}

void ScreenDialogs::ShowGameLoseDialog() {
    GameLoseDialog::Show();
}

void ScreenDialogs::ShowPVEFightBoard() {
    PVEFightBoard::Show();
}

void ScreenDialogs::ShowPVEWinDialog() {
    PVEWinDialog::Show();
}

void ScreenDialogs::ShowPVELoseDialog() {
    PVELoseDialog::Show();
}

void ScreenDialogs::ShowPVPWinDialog(int scoreChange) {
    PVPWinDialog::Show(scoreChange);
}

void ScreenDialogs::ShowPVPLoseDialog(int scoreChange) {
    PVPLoseDialog::Show(scoreChange);
}

// Has no effect until GameBoard::Show has set the group to return to.
void ScreenDialogs::BackToBoard() {
    GameBoard::ReturnTo();
}

void ScreenBoard::ShowFightBoss(bool isShow) {
    // Without a board the call is dropped, not kept for later, so a board that opens afterwards
    // has to be told again. The same goes for the two methods below.
    if (GameBoard* board = GameBoard::Ins()) board->ShowFightBoss(isShow);
}

void ScreenBoard::ShowBossMap(const MapData& mapData) {
    if (GameBoard* board = GameBoard::Ins()) board->ShowBossMap(mapData);
}

void ScreenBoard::EnterOtherMode(bool isEnter) {
    if (GameBoard* board = GameBoard::Ins()) board->EnterOtherMode(isEnter);
}

void ScreenBoard::FlyCoins(Vec2 from, int min, int max) {
    // The icons fly above every dialog, where those of kills would hide what the player is reading.
    if (ModMenu::Ins() && ModMenu::Ins()->HasDialog()) return;
    if (CoinDiamond* wallet = CoinDiamond::Ins()) wallet->GetCurrencyEff(from, CurrencyType::Coin, min, max);
}

// Refreshes the task page even while another page is shown, because pages stay active out of
// sight.
void ScreenBoard::RefreshTasks() {
    const GameBoard* board = GameBoard::Ins();
    if (IPage* tasks = board ? board->Page(PageType::Task) : nullptr) tasks->Refresh();
}

bool ScreenBoard::IsPageOpen() const {
    const GameBoard* board = GameBoard::Ins();
    // CurPageType is reset only when the board is shown again, so an inactive board may still name
    // a page; hence the test of its node.
    return board && board->GetNode()->IsActive() && board->CurPageType != PageType::None;
}

// Each step yields null or nothing when the one before it did, so a single test at the end covers
// a missing board, field, canvas or open area.
std::optional<Rect> ScreenBoard::OpenField() const {
    const GameBoard* board = GameBoard::Ins();
    const BattleField* field = board ? board->GetNode()->GetComponent<BattleField>() : nullptr;
    const auto open = field ? field->Open() : std::nullopt;
    const Canvas* canvas = board ? board->GetNode()->GetComponentInParents<Canvas>() : nullptr;
    if (!open || !canvas) return std::nullopt;
    // The field is measured in canvas units, so both corners are converted to give the caller a
    // rectangle on the screen.
    return Rect{canvas->WorldToScreen(open->min), canvas->WorldToScreen(open->max)};
}

}  // namespace twofold
