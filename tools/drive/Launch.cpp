/*
 * Brings a game to its playable board, with a way to skip the tutorials by presetting their saved
 * flags.
 */
#include "drive/Launch.h"

#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "foundation/data/PlayerPrefsAES.h"

namespace twofold {
namespace {

constexpr const char* kGuides[] = {"ComposeGuide", "PrizeGuide",     "PVEGuide",   "PVPGuide",    "PVPLoseGuide",
                                   "CoinGuide",    "FightBOSSGuide", "EquipGuide", "SkillsGuide", "TaskGuide"};

constexpr int kBoardStartFrames = 2;

}  // namespace

void EndTutorials() {
    // The flag's key is the guide's name plus a suffix, such as "PVEGuideIsEnd".
    for (const char* guide : kGuides) PlayerPrefsAES::SetBool(std::string(guide) + "IsEnd", true);
}

bool IsBoardUp() {
    return !Scenes::Find("LoadingBG") && Scenes::Find("GameBoard(Clone)") && Scenes::Find("Game");
}

void PlayUntilBoard(Driver& game) {
    // If the engine recorded a failure, its message explains the missing board better than the
    // general one.
    if (!game.WaitUntil(IsBoardUp)) throw std::runtime_error(game.GetEngine().Failure().value_or("No board came up"));
    // The board starts the tutorials in the frames after the title screen has gone.
    game.Frames(kBoardStartFrames);
}

}  // namespace twofold
