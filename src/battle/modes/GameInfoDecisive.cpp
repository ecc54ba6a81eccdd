/*
 * Turns the last enemy's death or any other end signal into one ReportResult call, guarded by
 * IsGameEnd.
 */
#include "battle/modes/GameInfoDecisive.h"

#include "battle/GameManager.h"

namespace twofold {

void GameInfoDecisive::OnGameEnd(bool isWin, bool isTimeUp) {
    GameInfoBase::OnGameEnd(isWin, isTimeUp);
    if (IsGameEnd) return;
    // Set before the report, so that an end signalled from inside ReportResult is not reported
    // again.
    IsGameEnd = true;
    ReportResult(isWin);
}

void GameInfoDecisive::InitHeros() {
    PlaceHeros(CameraArea::kArena);
}

void GameInfoDecisive::OnEnemyDied(Character& /*c*/) {
    if (!EnemyTeam.IsAnyAlive()) OnGameEnd(true, false);
}

void GameInfoDecisive::OnMapEnd() {
    if (CanEndMap()) GameManager::Ins()->CreateGame(GameMode::Normal);
}

void GameInfoDecisive::StartClock(float seconds) {
    LimitTime = seconds;
    IsLimitTime = true;
}

}  // namespace twofold
