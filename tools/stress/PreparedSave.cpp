/*
 * Builds a save by starting the game, overwriting the state of its live modules and quitting. The
 * amounts come from the struct's fields, and the whole team is in place before its change is
 * announced. A second function gives the options of a repeatable run, whose clock is fitted to the
 * machine's time zone.
 */
#include "stress/PreparedSave.h"

#include <ctime>

#include "client/compose/ComposeModule.h"
#include "client/core/Client.h"
#include "client/equip/EquipModule.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/pvp/PVPModule.h"
#include "drive/Driver.h"
#include "drive/Launch.h"
#include "engine/core/Log.h"
#include "foundation/util/DateTime.h"

namespace twofold {
namespace {

// 2024-03-15 00:00 UTC.
constexpr double kFirstDay = 1710460800;
constexpr int kStartHour = 12;
constexpr int kCardsPerProfession = 4;
// Past the weak opponents that a newcomer meets, so that a fight can be lost.
constexpr int kLadderFights = 40;

void Recruit(ProfessionType profession, int level) {
    const Client& client = *Client::Ins();
    client.Game->HeroInfos.push_back(std::make_shared<HeroInfo>(HeroData::IdOf(profession, level)));
    for (int card = 0; card < kCardsPerProfession; ++card) {
        // The level drops by one after every second card, so they come in pairs: 15, 15, 14, 14
        // for level 15. From level 1 all stay at 1.
        const int cardLevel = std::max(level - card / 2, 1);
        client.Compose->SpawnHero(std::make_shared<HeroInfo>(HeroData::IdOf(profession, cardLevel)));
    }
}

}  // namespace

void PreparedSave::Write(const ApplicationOptions& options) const {
    Driver game(options, "en");
    Log::SetEnabled(false);
    if (tutorialsOver) EndTutorials();
    PlayUntilBoard(game);

    const Client& client = *Client::Ins();
    client.Game->SetNowMapLevel(mapLevel);
    client.Game->HeroInfos.clear();
    for (auto profession : {ProfessionType::Soldier, ProfessionType::Arrow, ProfessionType::Magic,
                            ProfessionType::Pastor, ProfessionType::Knight}) {
        Recruit(profession, heroLevel);
    }
    // The list was filled directly, so the listeners are told here, once, after the last hero.
    GameModule::HeroInfoChanged.Trigger();

    const int itemLevel = client.Game->NowMapData()->MapLevel;
    for (int item = 0; item < items; ++item) {
        // A wanted grade is given as both ends of the range, which leaves no other; without one
        // the range runs from 0 to the highest.
        client.Equip->SaveEquip(
            client.Equip->DropEquip(itemLevel, itemGrade.value_or(0), itemGrade.value_or(EquipModule::kMaxGrade)));
    }

    client.PVP->SetAllPVPTimes(kLadderFights);

    PlayerModule& player = *client.Player;
    player.SetCoin(coin);
    player.SetDiamond(riches);
    player.SetPot(riches);
    player.SetSkillPoints(std::min(riches, PlayerModule::kMaxSkillPoints));
    player.SetWarriorBadges(std::min(riches, PlayerModule::kMaxWarriorBadges));
    game.Quit();
}

ApplicationOptions RepeatableRun(const std::string& dataDir, uint64_t seed) {
    const auto day = static_cast<std::time_t>(kFirstDay);
    std::tm local{};
    localtime_r(&day, &local);
    // Whole hours lead to local noon. At UTC+2 midnight UTC is 2 o'clock, so 10 hours are added;
    // at UTC-5 it is 19 o'clock the day before, so 7 are taken off. Minutes stay, so UTC+5:30
    // starts at 12:30.
    const double noon = kFirstDay + (kStartHour - local.tm_hour) * kSecondsPerHour;
    return {.engine = {.dataDir = dataDir, .seed = seed, .now = noon}};
}

}  // namespace twofold
