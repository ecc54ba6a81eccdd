// The bot claims tasks and the day's activity, and buys the boosts that they ask for.
#include <algorithm>

#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/tasks/TaskModule.h"
#include "stress/bot/Chores.h"
#include "stress/bot/Sitting.h"

namespace twofold::Chores {
namespace {

// Four offers at 10 make up the 40 of `kDiamondsKept`, so the two should change together with the
// list below.
constexpr int kBoostPrice = 10;

// The dialog's name serves twice: to check that the right one opened, and as the key that marks
// the boost as done today.
struct Offer {
    const char* button;
    const char* dialog;
};

// Bought in this order, one for each call of `BuyBoost`.
constexpr Offer kDailyBoosts[] = {{"RightPage/DoubleSpeed", "DoubleSpeedDialog"},
                                  {"RightPage/DoubleCoin", "DoubleCoinDialog"},
                                  {"CoinDiamond/Coin/Add", "AddCoinDialog"},
                                  {"ComposePage/Bottom/AutoCompose", "AutoComposeDialog"}};

// Gives the end of the list when nothing can be claimed, so callers compare before they use it.
template <class Tasks>
auto FindClaimable(const Tasks& tasks) {
    return std::ranges::find_if(tasks, [](const auto& task) { return task->IsClaimable(); });
}

template <class Tasks>
bool HasClaimable(const Tasks& tasks) {
    return FindClaimable(tasks) != tasks.end();
}

}  // namespace

// A single tap serves both lists, so it is entered as one gain however many tasks were ready.
bool ClaimTasks(Sitting& sitting) {
    const TaskModule& tasks = *Client::Ins()->Task;
    if (!HasClaimable(tasks.MainTaskInfos) && !HasClaimable(tasks.DailyTaskInfos)) return false;
    sitting.hands.OpenPage(PageType::Task);
    sitting.hands.Tap("Task/Bottom/OneKeyReward");
    sitting.NoteGain("tasks claimed");
    return true;
}

bool ClaimActivity(Sitting& sitting) {
    const TaskModule& tasks = *Client::Ins()->Task;
    if (!HasClaimable(tasks.ActivityTaskInfos) && !HasClaimable(tasks.DailyBoxTaskInfos)) return false;
    sitting.hands.OpenDialog("RightPage/Daily", "DailyActivityDialog");
    // What can be claimed is listed first.
    for (auto taps = std::ranges::count_if(tasks.ActivityTaskInfos, &TaskInfo::IsClaimable); taps > 0; --taps) {
        sitting.hands.Tap("TaskActivityItem(Clone)/Claim");
        sitting.NoteGain("activity tasks");
    }
    // Searched after the tasks above, so a box that they have just filled is found too. Boxes are
    // numbered from 1: the one at index 2 is "Points/Box3". At most one is opened in a call, and
    // others wait for the next.
    if (const auto box = FindClaimable(tasks.DailyBoxTaskInfos); box != tasks.DailyBoxTaskInfos.end()) {
        sitting.hands.Tap("Points/Box" + std::to_string(box - tasks.DailyBoxTaskInfos.begin() + 1));
        sitting.NoteGain("activity boxes");
    }
    return true;
}

// Does not hold back `kDiamondsKept`, since that reserve is meant for this. The price is checked
// before `IsFirstToday`, so a day without diamonds does not use up the boosts. Once asked, a boost
// counts as done for the day even if a tap then throws.
bool BuyBoost(Sitting& sitting) {
    if (Client::Ins()->Player->Diamond() < kBoostPrice) return false;
    for (const Offer& boost : kDailyBoosts) {
        if (!sitting.IsFirstToday(boost.dialog)) continue;
        // One of the buttons is part of this page, so it is opened for all of them.
        sitting.hands.OpenPage(PageType::Compose);
        sitting.hands.OpenDialog(boost.button, boost.dialog);
        sitting.hands.Tap(Hands::DialogButton("Cost"));
        sitting.Note("boosts bought");
        return true;
    }
    return false;
}

}  // namespace twofold::Chores
