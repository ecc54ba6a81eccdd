/*
 * Turns the state of the running client into one line of words, and finds the words that one such
 * line has and another lacks. Small helpers append their parts to a shared text, each value under
 * a name. What a reload would change is left out or adjusted: timers are read from the saved
 * preferences, claimed main tasks are not counted, and a boss map is given as the one before it.
 */
#include "stress/Progress.h"

#include <iterator>
#include <sstream>

#include "client/compose/ComposeModule.h"
#include "client/core/Client.h"
#include "client/equip/BagModule.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/pve/PVEModule.h"
#include "client/pvp/PVPModule.h"
#include "client/skill/SkillModule.h"
#include "client/tasks/TaskModule.h"
#include "client/transfer/TransferInfo.h"
#include "foundation/data/PlayerPrefsAES.h"

namespace twofold {
namespace {

class Description {
public:
    template <class... Args>
    void Add(fmt::format_string<Args...> words, Args&&... args) {
        // The space after each entry ends its word. WordsMissingFrom needs it there to find the
        // last word of a line too.
        fmt::format_to(std::back_inserter(text), words, std::forward<Args>(args)...);
        text += ' ';
    }

    std::string text;
};

void DescribePlayer(Description& out, const PlayerModule& player) {
    // The save holds coins to fifteen digits.
    out.Add("coin={:.12g} diamond={} pot={}", player.Coin(), player.Diamond(), player.Pot());
    out.Add("skillPoints={} badges={}", player.SkillPoints(), player.WarriorBadges());
    out.Add("activity={} lastSeen={}", player.ActivityPoints(), PlayerModule::SavedLastSeen());
    out.Add("offlineOffer={}", PlayerModule::SavedOfflineOffer());
}

// As saved, since a running timer is saved once a second rather than at every frame.
void DescribeSavedTimers(Description& out) {
    for (const char* key : {"doubleSpeedTime", "doubleDropTime", "doubleCoinTime", "RecoverTime", "autoComposeTime"}) {
        out.Add("{}={:.9g}", key, PlayerPrefsAES::GetFloat(key));
    }
}

void DescribeLoot(Description& out, const GameModule& game) {
    // Both lists use the same name, so an item that moved from one to the other would not show as
    // a difference.
    if (const auto& loot = game.UntakenBossLoot()) {
        for (const EquipList* items : {&loot->normal, &loot->better}) {
            for (const auto& item : *items) out.Add("loot={}", item->ID);
        }
    }
}

void DescribeHero(Description& out, const HeroInfo& hero) {
    out.Add("hero={}", hero.HeroID());
    for (const auto& item : hero.EquipInfos) {
        if (item) out.Add("worn{}={}", hero.HeroID(), item->ID);
    }
    for (const auto& path : hero.transferInfos) {
        if (path && path->Exp() > 0) out.Add("path{}.{}={}", hero.HeroID(), path->TransferType, path->Exp());
    }
}

void DescribeCardsAndBag(Description& out, const Client& client) {
    // Counting by hero ID makes the order of the cards irrelevant: two cards of ID 7 and one of ID
    // 9 give "cards7=2 cards9=1", however they lie.
    std::map<int, int> cards;
    for (const auto& card : client.Compose->listHeroInfos()) ++cards[card->HeroID()];
    for (const auto& [heroID, count] : cards) out.Add("cards{}={}", heroID, count);

    // A sum stays the same in whatever order the bag lists its items, and 64 bits leave room for
    // many large IDs.
    int64_t sumOfIDs = 0;
    for (const auto& entry : client.Bag->Bags()) sumOfIDs += entry->ItemInfo->ID;
    out.Add("bag={} bagIDs={}", client.Bag->Bags().size(), sumOfIDs);
}

void DescribeTasks(Description& out, const TaskModule& tasks) {
    // A main task that was claimed is not loaded again, so only the open ones can be compared.
    out.Add("openMainTasks={}",
            std::ranges::count_if(tasks.MainTaskInfos, [](const auto& task) { return !task->IsRewared(); }));
    const auto describe = [&](const auto& list) {
        for (const auto& task : list) {
            // A claim and the progress are separate words, so either can differ alone. An
            // untouched task adds nothing to the line.
            if (task->IsRewared()) out.Add("claimed={}", task->TaskID());
            if (task->Progress() > 0) out.Add("task{}={}", task->TaskID(), task->Progress());
        }
    };
    describe(tasks.DailyTaskInfos);
    describe(tasks.ActivityTaskInfos);
    describe(tasks.DailyBoxTaskInfos);
}

}  // namespace

std::string DescribeProgress() {
    const Client& client = *Client::Ins();
    Description out;
    DescribePlayer(out, *client.Player);
    DescribeSavedTimers(out);
    DescribeLoot(out, *client.Game);
    // A boss fight that was cut short is not taken up again: the team goes back to the map before it.
    const MapData& map = *client.Game->NowMapData();
    // A fight on a boss map with the ID 1010 is written as "map=1009".
    out.Add("map={} dungeon={}", map.MapID - (map.MapType == MapType::Boss ? 1 : 0),
            client.PVE->NowPveMapData->LevelID);
    out.Add("ladderScore={} ladderFights={}", client.PVP->MySocre(), client.PVP->AllPVPTimes());
    for (const auto& hero : client.Game->HeroInfos) DescribeHero(out, *hero);
    DescribeCardsAndBag(out, client);
    for (const auto& [id, skill] : client.Skill->DicSkillInfos) {
        if (skill->Level > 1) out.Add("skill{}={}/{}", id, skill->Level, skill->Rank);
    }
    DescribeTasks(out, *client.Task);
    // Returning a member of a local object would copy it; the move avoids that.
    return std::move(out.text);
}

std::string WordsMissingFrom(const std::string& other, const std::string& description) {
    std::string missing;
    std::istringstream words(description);
    for (std::string word; words >> word;) {
        // The spaces on both sides allow whole words only, so "coin=10" is not found in
        // "coin=100", and the one put before the other text lets its first word match. Repeats are
        // not counted: a word that stands twice here and once there is not missing.
        if ((' ' + other).find(' ' + word + ' ') == std::string::npos) missing += word + ' ';
    }
    return missing;
}

}  // namespace twofold
