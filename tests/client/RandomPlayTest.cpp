/*
 * Looks for progress that is lost or altered by saving and loading. A weighted random choice of
 * moves buys, merges, fights, claims and so on through the client modules, and at random points
 * the game restarts. A text of all progress, taken just before the restart, has to equal one taken
 * just after it. Each move reports whether it achieved anything, and by the end every kind of move
 * must have succeeded at least once, so that none goes untested. Two sources of chance are kept
 * apart: the test's own stream picks the moves, and the game's dice are seeded from it before each
 * step.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "client/prize/PrizeModule.h"
#include "client/pve/PVEModule.h"
#include "client/pvp/PVPModule.h"
#include "client/tasks/TaskModule.h"
#include "client/transfer/TransferInfo.h"
#include "engine/core/Random.h"
#include "support/client/ClientTest.h"

namespace twofold {
namespace {

// Plays the rules at random, the way the screens drive them. The parameter is the mean number of steps between
// restarts: longer runs let a step build on what earlier ones left in memory. Even ones play on the game's own tables.
class RandomPlayTest : public ClientTest, public testing::WithParamInterface<int> {
protected:
    // Has to be set in the constructor, since the fixture's set-up comes after it.
    RandomPlayTest() { shippedTables = GetParam() % 2 == 0; }

    struct Move {
        const char* name;
        // The number of copies of the move in the deck. The weights add up to 42, so a purchase
        // comes up in 10 of 42 steps.
        int weight;
        // False when the move was not possible.
        bool (RandomPlayTest::*play)();
    };

    // The names have to differ, because the test counts the moves that succeeded by name.
    static std::vector<Move> Moves() {
        using Self = RandomPlayTest;
        return {{"buy", 10, &Self::Buy},
                {"merge", 8, &Self::Merge},
                {"sell card", 1, &Self::SellCard},
                {"unlock", 1, &Self::Unlock},
                {"boss", 2, &Self::BeatBoss},
                {"dress", 4, &Self::Dress},
                {"sell items", 3, &Self::SellItems},
                {"skill", 3, &Self::UpgradeSkill},
                {"transfer", 2, &Self::Transfer},
                {"draw", 1, &Self::Draw},
                {"video", 1, &Self::WatchForDiamonds},
                {"claim", 3, &Self::Claim},
                {"dungeon", 1, &Self::FightInDungeon},
                {"ladder", 1, &Self::FightOnLadder},
                {"new day", 1, &Self::ChangeDay}};
    }

    // Picks an entry evenly; the upper bound of Range is exclusive. The list must not be empty.
    // The entry comes back as a copy, so a shared pointer stays good after its card or item has
    // left the list.
    template <class List>
    auto Any(const List& list) {
        return list.at(dice.Range(0, static_cast<int>(list.size())));
    }
    bool Heads() { return dice.Range(0, 2) == 0; }

    bool Buy() {
        const ProfessionType profession = Any(Game().HeroInfos)->Data->ProfessionType;
        const BuyHeroLvData* offer = nullptr;
        const int id = Compose().GetBuyHeroIdByProfession(profession, &offer);
        // The room for ten cards of a profession is checked first, because UseCoin already spends
        // the money when it succeeds.
        if (Compose().GetHeroInfosByProfessionType(profession).size() >= 10 || !Player().UseCoin(offer->Price))
            return false;
        Compose().SpawnHero(std::make_shared<HeroInfo>(id));
        return true;
    }

    // Tries every ordered pair until one merges. It stops right there, since the copied list may
    // still name cards that the merge has used up.
    bool Merge() {
        const auto cards = Compose().listHeroInfos();
        for (const auto& first : cards) {
            for (const auto& second : cards) {
                if (first == second || !Compose().ComposeHero(first, second)) continue;
                GameModule::HeroLevelUp.Trigger();
                return true;
            }
        }
        return false;
    }

    // Pays half the purchase price of a card of that level. The caller does the paying here, not
    // SellHero.
    bool SellCard() {
        if (Compose().listHeroInfos().empty()) return false;
        const auto card = Any(Compose().listHeroInfos());
        Player().AddCoin(Compose().GetBuyHeroData(card->Level)->Price / 2, false);
        return Compose().SellHero(card);
    }

    // Draws 1 to 5, as the upper bound is left out.
    bool Unlock() { return Compose().HeroUnlock(static_cast<ProfessionType>(dice.Range(1, 6))); }

    // Stands in for a won boss fight: it moves the campaign on by four levels, or to the last one,
    // and then hands out what the win brings.
    bool BeatBoss() {
        Game().SetNowMapLevel(std::min(Game().NowMapLevel() + 4, Game().MaxMapID()));
        Player().AddCoin(Player().GetAddCoinReward() * 10, false);
        Player().AddWarriorBadges(2);
        BattlePort::EventFightBossWin.Trigger(Game().NowMapData()->MapLevel);
        GameModule::MapLevelUp.Trigger();
        Equip().SaveEquips(Heads() ? dialogs->normalDrops : dialogs->betterDrops);
        // Both offers go once one is taken, so that the next win cannot hand out these items
        // again.
        dialogs->normalDrops = dialogs->betterDrops = {};
        return true;
    }

    // Takes an item off only if the slot is filled, and then half the time; otherwise it puts on
    // what the game recommends. There may be nothing to recommend, and then the move counts as not
    // possible.
    bool Dress() {
        const auto hero = Any(Game().HeroInfos);
        const EquipType slot = Any(kEquipTypes);
        const bool takeOff = hero->IsEquipped(slot) && Heads();
        const auto item =
            takeOff ? hero->GetTypeEquip(slot) : Equip().GetRecommondEquipByType(hero->Data->MainEquipType, slot);
        if (item) takeOff ? hero->UnEquip(item, true) : hero->Equip(item, true);
        return item != nullptr;
    }

    // Covers both ways of selling: one item by itself, then in bulk by its grade. The pots for
    // both are added here in one go.
    bool SellItems() {
        EquipList items = Equip().MyUnEquips();
        if (items.empty()) return false;
        const auto single = Any(items);
        EXPECT_TRUE(single->Sell());
        const int grade = single->GradeLevel;
        std::erase_if(items, [grade](const auto& item) { return item->GradeLevel != grade; });
        Player().AddPot(single->SellPot() + Equip().RemoveEquips(items), false);
        GameModule::SellEquip.Trigger();
        return true;
    }

    bool UpgradeSkill() {
        const int id = Any(Any(Game().HeroInfos)->Data->Skills);
        // The gift stays even if the move then fails, so a move that returns false can still have
        // changed the progress.
        if (Heads()) Player().AddSkillPoint(2, false);
        // The top level is ruled out first, so that no point is spent on a skill that cannot rise.
        if (Skill().IsSkillTopLevel(id) || !Player().UseSkillPoint(1)) return false;
        // A rank comes first whenever one is due; otherwise the point buys levels.
        Skill().IsCanUpSkillRank(id) ? Skill().UpSkillRank(id) : Skill().UpSkillLevel(id, SkillModule::ADS_UP_LEVEL);
        return true;
    }

    bool Transfer() {
        if (Player().WarriorBadges() == 0) return false;
        const auto hero = Any(Game().HeroInfos);
        auto& [first, second] = hero->transferInfos;
        // A reference into the hero's own pair, so a path created below belongs to the hero at
        // once. The second path opens only when the first is at its maximum.
        auto& path = first && first->IsMaxLevel() ? second : first;
        if (!path) {
            // The two types are 1 and 2, so 3 minus the first gives the other one: a hero never
            // gets the same type twice.
            const int type = first ? 3 - first->TransferType : dice.Range(1, 3);
            path = std::make_shared<TransferInfo>(hero->Data->ProfessionType, type, 0);
        }
        bool gained = false;
        // Up to 39 taps, ending early when the path is full or AddExp refuses. One success is
        // enough for the move to count.
        for (int taps = dice.Range(1, 40); taps > 0 && !path->IsMaxLevel() && path->AddExp(); --taps) gained = true;
        hero->CalcAttr();
        return gained;
    }

    bool Draw() {
        // Draws one of three kinds, 0 to 2.
        const auto type = static_cast<LotteryType>(dice.Range(0, 3));
        const bool paid =
            type == LotteryType::AdsandDiamondTen
                ? Prize().UseVideoTen() || Player().UseDiamond(PrizeModule::PrizeTenDiamond)
                : Player().UsePot(type == LotteryType::NomalTen ? PrizeModule::PrizeTenPot : PrizeModule::PrizeOncePot);
        if (paid) Prize().GetReward(Prize().Lottery(type));
        return paid;
    }

    bool WatchForDiamonds() {
        Prize().GetDiamondbyADS([](bool) { GameModule::GetFreeDiamod.Trigger(); });
        // Gives the reply to the video time to arrive before the next step.
        RunFrames(2);
        return true;
    }

    // Leaves out about half of the tasks each time, so that some finished ones are still unclaimed
    // when a restart comes.
    bool Claim() {
        bool claimed = false;
        ForEachTask([&](TaskInfo& task) {
            if (Heads() || !task.GetReward()) return;
            claimed = true;
            if (task.Data->Flag == TaskFlag::Activity) {
                // The task only marks itself as claimed. Its reward is paid here, in points or in
                // diamonds.
                Player().AddActivityPoints(task.Data->Reward);
            } else {
                Player().AddDiamond(task.Data->Reward, false);
            }
        });
        return claimed;
    }

    bool FightInDungeon() {
        if (PVE().FreeChallengeNum == 0) return false;
        // The store keeps seven digits of a share.
        battle->bossHPShare = static_cast<float>(dice.Range(1, 17)) / 16;
        PVE().PVEFinish(Heads());
        for (const auto& card : PVE().ListPveRewards) card->GetReward();
        return true;
    }

    bool FightOnLadder() {
        if (!PVP().CanEnterPVP()) return false;
        PVP().InitMatch();
        PVP().StartFight();
        PVP().GameEnd(Heads());
        PVP().OnGameExit();
        return true;
    }

    bool ChangeDay() {
        MoveClock(kDay);
        // The day begins either in the running game or with the start that follows, never in both.
        if (Heads()) RunFor(3);
        Restart();
        return true;
    }

    // Visits main tasks, daily tasks, activity tasks and daily boxes, in that order. Claim and
    // Progress share it, so whatever can be claimed is also compared.
    static void ForEachTask(const std::function<void(TaskInfo&)>& visit) {
        for (const auto& task : Task().MainTaskInfos) visit(*task);
        for (const auto& task : Task().DailyTaskInfos) visit(*task);
        for (const auto& task : Task().ActivityTaskInfos) visit(*task);
        for (const auto& task : Task().DailyBoxTaskInfos) visit(*task);
    }

    // All that the player has earned, as the running modules see it, one thing to a line.
    static std::string Progress() {
        std::string text;
        const auto line = [&](std::string_view name, const auto&... values) {
            text += name;
            ((text += fmt::format(" {}", values)), ...);
            text += '\n';
        };
        // Fractions of a coin are stored to fifteen digits.
        line("wallet", fmt::format("{:.15g}", Player().Coin()), Player().Diamond(), Player().Pot(),
             Player().SkillPoints(), Player().WarriorBadges(), Player().ActivityPoints());
        line("campaign", Game().NowMapLevel());
        for (const auto& card : Compose().listHeroInfos()) line("card", card->HeroID());
        for (const auto& hero : Game().HeroInfos) {
            // The battle recomputes every hero that it fields.
            hero->CalcAttr();
            line("hero", hero->ToJson().ToString());
            for (const auto& path : hero->transferInfos)
                line(" path", path ? path->TransferType : 0, path ? path->Exp() : 0);
            for (const auto& item : hero->EquipInfos) line(" wears", item ? item->ToJson().ToString() : "nothing");
            for (const auto& skill : hero->SkillInfos())
                line(" skill", skill->Level, skill->Rank, skill->AttackParam());
        }
        EquipList bag = Equip().MyUnEquips();
        // The order of the bag is not progress, so it is sorted by ID before it is compared.
        std::ranges::sort(bag, {}, &EquipInfo::ID);
        for (const auto& item : bag) line("item", item->ToJson().ToString());
        ForEachTask([&](TaskInfo& task) {
            // A claimed main task leaves the list at the next start.
            if (task.IsRewared() && task.Data->Type == TaskType::Main) return;
            line("task", task.TaskID(), task.Progress(), task.IsRewared());
        });
        line("dots", Task().NotifyMark.SubNotifyCount(), Task().NotityMark_OneKeyReward.SubNotifyCount(),
             Task().NotifyMark_Activity.SubNotifyCount());
        line("lottery", Prize().LotteryTimes(), Prize().UseVideoTenTimes(), Prize().UseCardDiamondTimes());
        line("dungeon", PVE().NowPveMapData->LevelID, PVE().FreeChallengeNum, PVE().ResidualBossHP);
        line("ladder", PVP().MyRankInfo.Score, PVP().MyRankInfo.RankIndex, PVP().LeftTimes(), PVP().AllPVPTimes());
        for (const PVPRankInfo& team : PVP().PvpRankInfos) line(" team", team.RankIndex, team.Name, team.Score);
        return text;
    }

    // Seeded by the parameter alone, so a failing run can be repeated. Being separate from Random,
    // it is not set back when a start seeds the game's dice.
    RandomStream dice{static_cast<std::uint64_t>(GetParam())};
};

// The number of steps grows with the parameter and the chance of a restart shrinks with it, so
// each run makes about 200 comparisons: with 5, that is 1000 steps and a restart after one in
// five.
TEST_P(RandomPlayTest, ARestartAfterAnyStepComesBackToTheSameProgress) {
    constexpr int kRestarts = 200;
    std::vector<Move> deck;
    // One copy for each unit of weight turns an even pick from the deck into a weighted one.
    for (const Move& move : Moves()) deck.insert(deck.end(), move.weight, move);

    std::set<std::string> played;
    for (int step = 0; step < kRestarts * GetParam(); ++step) {
        const Move move = Any(deck);
        SCOPED_TRACE(fmt::format("step {}: {}", step, move.name));
        // Every start seeds the rules' dice alike, which would repeat the same drops.
        Random::Seed(dice.Bits());
        if ((this->*move.play)()) played.insert(move.name);
        ASSERT_GE(Player().Coin(), 0);
        // No balance or count of attempts may go below zero after any step, whether the move
        // succeeded or not.
        ASSERT_GE(std::min({Player().Diamond(), Player().Pot(), Player().SkillPoints(), Player().WarriorBadges(),
                            PVE().FreeChallengeNum, PVP().LeftTimes()}),
                  0);

        // With a parameter of 1 the draw is always 0, so every step is followed by a restart.
        if (dice.Range(0, GetParam()) != 0) continue;
        const std::string before = Progress();
        Restart();
        // Stops at the first difference, since all later steps would build on altered progress.
        ASSERT_EQ(Progress(), before);
    }
    EXPECT_EQ(played.size(), Moves().size());
}

INSTANTIATE_TEST_SUITE_P(StepsBetweenRestarts, RandomPlayTest, testing::Values(1, 2, 5, 10));

}  // namespace
}  // namespace twofold
