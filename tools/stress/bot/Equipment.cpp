// The bot wears the best equipment, sells the rest and draws more.
#include <algorithm>

#include "battle/GameManager.h"
#include "client/core/Client.h"
#include "client/equip/BagModule.h"
#include "client/equip/EquipModule.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/prize/PrizeModule.h"
#include "stress/bot/Chores.h"
#include "stress/bot/Sitting.h"

namespace twofold::Chores {
namespace {

// The bag is left alone until it holds this many items.
constexpr size_t kCrowdedBag = 15;
// A new player takes this long to find the lottery.
constexpr double kFirstLotterySeconds = 300;

// Only a strictly higher score counts, or an empty slot for which the bag has something. With 120
// worn and 120 in the bag the answer is false, so equal pieces are not swapped back and forth.
bool HasBetterInBag(const std::shared_ptr<HeroInfo>& hero) {
    return std::ranges::any_of(kEquipTypes, [&](EquipType slot) {
        const auto best = Client::Ins()->Equip->GetRecommondEquipByType(hero->Data->MainEquipType, slot);
        const auto worn = hero->GetTypeEquip(slot);
        return best && (!worn || worn->Score() < best->Score());
    });
}

// Also asked by `SellSpares`, so that nothing is sold while a better piece waits to be worn. With
// `upgrades` off it is false, and selling is not held back.
bool WantsToDress(const Sitting& sitting) {
    return sitting.habits.upgrades && std::ranges::any_of(Client::Ins()->Game->HeroInfos, HasBetterInBag);
}

}  // namespace

bool WearBest(Sitting& sitting) {
    if (!WantsToDress(sitting)) return false;
    // Looping over a copy keeps the iteration valid even if the team changes while the taps let
    // the game run on.
    for (const auto& hero : std::vector(Client::Ins()->Game->HeroInfos)) {
        // The check above only says that some hero can improve, so each one is asked again before
        // a page is opened for it.
        if (!HasBetterInBag(hero)) continue;
        sitting.hands.OpenPage(PageType::Equip, hero->Data->ProfessionType);
        sitting.hands.Tap("EquipPage/Bottom/OneKeyEquip");
        sitting.Note("changes of equipment");
    }
    return true;
}

bool SellSpares(Sitting& sitting) {
    const auto& bag = Client::Ins()->Bag->Bags();
    if (bag.size() < kCrowdedBag || WantsToDress(sitting)) return false;
    // One sale per grade, from 0 up to and including the highest. Grades with nothing in the bag
    // are skipped.
    for (int grade = 0; grade <= EquipModule::kMaxGrade; ++grade) {
        if (std::ranges::count(bag, grade, &BagItemInfo::Grade) == 0) continue;
        sitting.hands.OpenPage(PageType::Bag);
        sitting.hands.Tap("BagPage/Tabs/Grade" + std::to_string(grade));
        sitting.hands.OpenDialog("BagPage/Bottom/Sell", "CommonDialog");
        // Answered here at once, because the next grade's tab is tapped in the same loop.
        AnswerDialog(sitting, "CommonDialog");
        sitting.Note("grades sold");
    }
    return true;
}

// The means are tried in order: pot, then diamonds above the reserve of 40, then the day's video.
// The video comes last because merely asking for it uses it up. The button is settled before the
// dialog opens, so a draw that can't be had costs no taps.
bool DrawLottery(Sitting& sitting) {
    if (GameManager::Ins()->Mode != GameMode::Normal || sitting.Played() < kFirstLotterySeconds) return false;
    const PlayerModule& player = *Client::Ins()->Player;
    const char* button = nullptr;
    if (player.Pot() >= PrizeModule::PrizeTenPot) {
        button = "RewardBoxByPot/Ten";
    } else if (player.Diamond() >= PrizeModule::PrizeTenDiamond + kDiamondsKept) {
        button = "RewardBoxByDiamond/DiamondTen";
    } else if (sitting.WantsVideoFor("ten draws")) {
        button = "RewardBoxByDiamond/BlueIconButton (1)";
    } else {
        return false;
    }
    sitting.hands.OpenDialog("LeftPage/Lottery", "LotteryDialog");
    sitting.TapAndWatch(button);
    sitting.NoteGain("ten-draws");
    return true;
}

}  // namespace twofold::Chores
