// The fights that the bot seeks.
#include "battle/GameManager.h"
#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/pve/PVEModule.h"
#include "client/pvp/PVPModule.h"
#include "stress/bot/Chores.h"
#include "stress/bot/Sitting.h"

namespace twofold::Chores {
namespace {

constexpr int kFirstMapWithDungeon = 1010;

// Shared by the dungeon and the ladder. The team must be exactly full, and the normal mode keeps
// the bot from starting one fight inside another.
bool AreOtherModesOpen() {
    return GameManager::Ins()->Mode == GameMode::Normal && std::ssize(Client::Ins()->Game->HeroInfos) == kFullTeam &&
           Client::Ins()->Game->NowMapLevel() >= kFirstMapWithDungeon;
}

}  // namespace

// Nothing is entered in the diary here: a win or a defeat is noted when `AnswerDialog` meets the
// dialog that ends the fight. `IsPostponed` is not consulted either, so the wait after a defeat is
// up to the caller.
bool FightBoss(Sitting& sitting) {
    constexpr const char* kButton = "FightBoss/FightBoss";
    if (!Client::Ins()->Game->NowMapData()->IsNextMapBoss() || !Hands::IsShown(kButton)) return false;
    sitting.hands.Tap(kButton);
    return true;
}

// True means that the button was tapped. The fight itself is then followed through `AnswerDialog`,
// as it is for the ladder.
bool EnterDungeon(Sitting& sitting) {
    if (!AreOtherModesOpen() || Client::Ins()->PVE->FreeChallengeNum == 0) return false;
    sitting.hands.OpenDialog("LeftPage/PVE", "PVEDialog");
    sitting.hands.Tap("PVEDialog(Clone)/Content/Bottom/RedButton");
    return true;
}

bool EnterLadder(Sitting& sitting) {
    if (!AreOtherModesOpen() || !Client::Ins()->PVP->CanEnterPVP()) return false;
    sitting.hands.OpenDialog("LeftPage/PVP", "PVPStartDialog");
    sitting.hands.Tap("Buttons/StartMatch");
    return true;
}

}  // namespace twofold::Chores
