/*
 * Plays each day as a number of sittings, and starts the game anew for each with its own clock and
 * seed. A sitting is a loop of turns: a turn follows any tutorial, then either answers the newest
 * dialog or looks for a chore. The diary outlives the sittings and holds the time played that ends
 * them, so it is brought up to date even after a turn that was cut short. A control out of reach
 * is counted and play goes on; a fault in the game, or too long away from the campaign, ends the
 * run with a thrown report.
 */
#include "stress/bot/Bot.h"

#include <fmt/format.h>

#include "battle/GameManager.h"
#include "client/core/Client.h"
#include "client/equip/EquipInfo.h"
#include "client/game/GameModule.h"
#include "client/guide/GuideModule.h"
#include "client/pve/PVEModule.h"
#include "client/skill/SkillInfo.h"
#include "drive/Driver.h"
#include "drive/FollowGuides.h"
#include "drive/Launch.h"
#include "engine/core/Log.h"
#include "stress/Monkey.h"
#include "stress/bot/Chores.h"

namespace twofold {
namespace {

constexpr double kDay = 86400;
// The day's sittings are spread over this long.
constexpr double kWakingSeconds = 8 * 3600;
constexpr double kSecondsToReadTip = 3;
constexpr double kIdleSeconds = 0.5;
// No dialog, tutorial or fight keeps a player from the campaign for longer.
constexpr double kStuckSeconds = 300;
constexpr double kRetrySeconds = 5;
// The offline reward or the first tutorial has come up by then.
constexpr double kSettleSeconds = 1.5;
constexpr int kKilledEvery = 3;

struct Chore {
    const char* name;
    bool (*attempt)(Sitting&);
    // How long it is left alone after it was done or missed.
    double restSeconds;
};

// The most urgent first.
constexpr Chore kChores[] = {
    {"unlock", Chores::UnlockProfession, 120}, {"wear", Chores::WearBest, 20},
    {"tasks", Chores::ClaimTasks, 20},         {"skill", Chores::RaiseSkill, 0},
    {"transfer", Chores::TrainTransfer, 45},   {Chores::kBossChore, Chores::FightBoss, 1},
    {"sell", Chores::SellSpares, 60},          {"lottery", Chores::DrawLottery, 60},
    {"points", Chores::GetSkillPoints, 120},   {"activity", Chores::ClaimActivity, 120},
    {"boost", Chores::BuyBoost, 240},          {"cards", Chores::MergeOrBuy, 0},
    {"dungeon", Chores::EnterDungeon, 150},    {"ladder", Chores::EnterLadder, 150},
};

// Ends after the first chore that was done, and the next turn starts from the top of the table
// again, so the urgent ones are looked at first. The idle wait comes only when none could be done.
void DoAChore(Sitting& sitting) {
    for (const Chore& chore : kChores) {
        if (sitting.IsPostponed(chore.name)) continue;
        // Set beforehand, so that it also holds when the chore is cut short.
        sitting.Postpone(chore.name, std::max(chore.restSeconds, kRetrySeconds));
        const bool done = chore.attempt(sitting);
        // Skipped when the attempt throws, so a miss keeps the longer rest from above. For "skill"
        // that is 5 seconds after a miss, but 0 once it is done.
        sitting.Postpone(chore.name, done ? chore.restSeconds : 0);
        if (done) return;
    }
    sitting.hands.Wait(kIdleSeconds);
}

bool IsOnCampaignBoard() {
    return TopDialogName().empty() && GameManager::Ins()->Mode == GameMode::Normal &&
           !Client::Ins()->Guide->IsGuiding();
}

// 0 before the first.
int LevelOfLastBossPassed() {
    // Starts from the map before the present one, so a boss that is still being fought does not
    // count. The walk back stops at a map that is its own predecessor.
    const MapData* map = Client::Ins()->Game->NowMapData()->LastMap();
    while (map->MapType != MapType::Boss && map != map->LastMap()) map = map->LastMap();
    // Levels count from 1: a boss map whose ID is 9 above the first gives level 10.
    return map->MapType == MapType::Boss ? map->MapID - MapData::kFirstMapID + 1 : 0;
}

Milestone DescribeTeam() {
    Milestone team;
    double skills = 0;
    const auto& heroes = Client::Ins()->Game->HeroInfos;
    for (const auto& hero : heroes) {
        team.heroLevels.push_back(hero->Level);
        for (const auto& item : hero->EquipInfos) team.equipmentLevel += item ? item->EquipLevel : 0;
        for (const auto& skill : hero->SkillInfos()) team.skillLevel += skill->Level;
        skills += static_cast<double>(hero->SkillInfos().size());
    }
    // Divides by all the slots, worn or empty, so a bare slot pulls the average down. The averages
    // need a team with at least one hero and one skill.
    team.equipmentLevel /= static_cast<double>(heroes.size() * kEquipTypes.size());
    team.skillLevel /= skills;
    const PVEModule& dungeon = *Client::Ins()->PVE;
    team.dungeonLevel = dungeon.NowPveMapData->LevelID - dungeon.PVEMapDatas.First().LevelID + 1;
    return team;
}

[[noreturn]] void GiveUp(Driver& driver, const Diary& diary, const std::string& reason) {
    std::string report =
        fmt::format("The bot gave up on day {} after {:.0f} s of play: {}", diary.day, diary.played, reason);
    for (const std::string& line : driver.TakeLog()) {
        if (line.starts_with("[Exception]")) report += "\n" + line;
    }
    for (const std::string& name : Log::MissingNames()) report += "\nMissing: " + name;
    for (const auto& [path, count] : diary.misses) report += fmt::format("\nOut of reach {} times: {}", count, path);
    if (const char* folder = std::getenv("TWOFOLD_SHOTS")) driver.Shot(fmt::format("{}/bot.png", folder));
    throw std::runtime_error(report);
}

}  // namespace

void Bot::PlayDay() {
    const double firstSitting = options_.engine.now.value() + kDay * diary_.day++;
    doneToday_.clear();
    for (int i = 0; i < habits_.sittingsADay && !diary_.reachedLastLevel; ++i) {
        // Three sittings start 0, 4 and 8 hours after the day's first. With a single one, the
        // lower limit keeps the divisor from being 0.
        PlaySitting(firstSitting + kWakingSeconds * i / std::max(1, habits_.sittingsADay - 1));
    }
}

void Bot::PlaySitting(double startTime) {
    constexpr uint64_t kSeedsAGame = 1000;
    ApplicationOptions options = options_;
    options.engine.now = startTime;
    // Gives each sitting dice of its own that are the same in every run: seed 7 leads to 7001,
    // 7002 and so on. Neighbouring seeds do not overlap within 1000 sittings.
    options.engine.seed = options_.engine.seed.value() * kSeedsAGame + static_cast<uint64_t>(++sittings_);
    Driver driver(options, "en");
    Log::SetEnabled(false);

    Sitting sitting(driver, habits_, diary_, doneToday_);
    const double end = diary_.played + habits_.minutesASitting * 60;
    PlayUntilBoard(driver);
    driver.Wait(kSettleSeconds);

    for (double lastOnBoard = diary_.played; diary_.played < end && !diary_.reachedLastLevel;) {
        try {
            TakeTurn(sitting, driver);
        } catch (const OutOfReach& miss) {
            ++diary_.misses[miss.what()];
            driver.Wait(kIdleSeconds);
        }
        KeepDiary(sitting);
        if (IsOnCampaignBoard()) lastOnBoard = diary_.played;
        // Both are seconds of play, and each turn that ends on the board starts the count again,
        // so only an unbroken absence adds up.
        if (diary_.played - lastOnBoard > kStuckSeconds) {
            GiveUp(driver, diary_,
                   fmt::format("stuck at map {} under \"{}\"", Client::Ins()->Game->NowMapLevel(), TopDialogName()));
        }
        if (Log::ExceptionCount() > 0 || !Log::MissingNames().empty()) GiveUp(driver, diary_, "the game has a fault");
    }
    sitting.NoteLull();
    // Sittings 3, 6, 9 and so on leave out the orderly quit, so the next one starts from whatever
    // had been saved by then.
    if (sittings_ % kKilledEvery != 0) driver.Quit();
}

void Bot::TakeTurn(Sitting& sitting, Driver& driver) {
    FollowGuides(driver, [&] {
        driver.Wait(kSecondsToReadTip);
        sitting.NoteGain("tutorial tips");
    });
    const std::string dialog = TopDialogName();
    if (dialog.empty()) return DoAChore(sitting);
    // To read it, by when it may have gone.
    driver.Wait(2 * kIdleSeconds);
    // Another dialog or a tutorial may have come up during the wait, and an answer meant for the
    // old dialog would not fit it. The next turn then looks afresh.
    if (TopDialogName() == dialog && !Client::Ins()->Guide->IsGuiding()) Chores::AnswerDialog(sitting, dialog);
}

void Bot::KeepDiary(Sitting& sitting) {
    const Client& client = *Client::Ins();
    diary_.played = sitting.Played();
    if (!diary_.tutorialsEnded && client.Guide->taskGuide->IsEnd()) {
        diary_.tutorialsEnded = diary_.played;
    }
    if (!diary_.dayOfFifthHero && std::ssize(client.Game->HeroInfos) == Chores::kFullTeam)
        diary_.dayOfFifthHero = diary_.day;

    const int level = LevelOfLastBossPassed();
    // Only a boss beyond the last one recorded gets an entry, so most turns end here, and a return
    // to earlier maps adds nothing.
    if (level <= (diary_.bosses.empty() ? 0 : diary_.bosses.back().level)) return;

    Milestone& boss = diary_.bosses.emplace_back(DescribeTeam());
    boss.level = level;
    boss.day = diary_.day;
    boss.minutesPlayed = diary_.played / 60;
    const int defeats = diary_.deeds[Chores::kBossDefeats];
    // The deeds hold the total of defeats, so the total at the boss before is taken off and the
    // new one kept: 5 then and 8 now give 3.
    boss.defeats = defeats - std::exchange(defeatsBeforeThisBoss_, defeats);
    diary_.reachedLastLevel = client.Game->NowMapLevel() == client.Game->MaxMapID();
    if (onBossBeaten) onBossBeaten(boss);
}

}  // namespace twofold
