/*
 * Draws one activity task in the list and claims it. The scroller hands the task over in
 * UpdateCell, and the cell keeps it so that BtnReward can claim it later. A claim goes through the
 * task first and the player's points second, then redraws the cell, the dialog's bar and the
 * sorted list.
 */
#include "client/core/Client.h"
#include "client/player/PlayerModule.h"
#include "client/tasks/TaskInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/SimpleScroller.h"
#include "foundation/util/Atlas.h"
#include "screens/dialogs/daily/ActivityTaksController.h"
#include "screens/dialogs/daily/DailyActivityDialog.h"

namespace twofold {
namespace {

using LocalizedUtil::T;

// The task's description with its goal for "#", and the word that holds the goal bound to its neighbours, so that a
// line never begins or ends with the count alone ("×2", "2 lần").
std::string Describe(std::string desc, int goal) {
    constexpr std::string_view kNoBreakSpace = "\u00A0";
    // For "Kill # bosses" the mark is at 5 and the spaces at 4 and 6. Both positions are found
    // before either is changed, and the later one is replaced first: the no-break space takes two
    // bytes in UTF-8, so replacing the earlier one first would shift the later. Only the first
    // mark gets this treatment.
    if (const std::size_t at = desc.find('#'); at != std::string::npos) {
        const std::size_t before = desc.rfind(' ', at);
        const std::size_t after = desc.find(' ', at);
        if (after != std::string::npos) desc.replace(after, 1, kNoBreakSpace);
        if (before != std::string::npos) desc.replace(before, 1, kNoBreakSpace);
    }
    // Comes last because the search above needs the mark still in place. Every "#" becomes the
    // goal.
    return ReplaceAll(std::move(desc), "#", std::to_string(goal));
}

}  // namespace

// One task in the daily activity dialog's list.
class TaskActivityItem : public SimpleCellView<std::shared_ptr<ActivityTaskInfo>> {
public:
    void Bind(Binder& bind) override {
        bind.Field("Des", Des);
        bind.Field("Goal", Goal);
        bind.Field("Reward", Reward);
        bind.Field("BtnRewardText", BtnRewardText);
        bind.Field("BtnRewardBG", BtnRewardBG);
        bind.Action("BtnReward", &TaskActivityItem::BtnReward);
    }

    void UpdateCell(int /*index*/, const std::shared_ptr<ActivityTaskInfo>& task) override {
        activityTaskInfo = task;
        Refresh();
    }

private:
    void Refresh() {
        const auto& task = activityTaskInfo;
        PlayerModule& player = *Client::Ins()->Player;
        const int goal = task->Data->Goal;
        const bool completed = task->IsCompleted();
        Des->SetText(Describe(task->Data->Desc, goal));
        Goal->SetText(completed ? T("UI_TASKITEM") : Format("({0}/{1})", task->Progress(), goal));
        // What a claim would pay once the day's double is taken.
        if (DailyActivityDialog::Ins()) Reward->SetText(ToText(player.DoubleActivity()));
        // Three states: not completed, claimed, and completed but waiting to be claimed.
        BtnRewardText->SetText(T(!completed          ? "UI_TASKITEM_1"
                                 : task->IsRewared() ? "HAVE_TO_RECEIVE"
                                                     : "DAILY_ACTIVITY_REWARD"));
        // The sprite depends on completion alone, so a claimed task keeps the completed sprite and
        // is told apart by the grey below.
        BtnRewardBG->SetSprite(player.CommonAtlas()->GetSprite(completed ? "绿按钮" : "红按钮"));
        BtnRewardBG->SetGrey(task->IsRewared());
    }

    // Once the double is taken, the one stored value counts for whichever task is claimed, not the
    // task's own reward: with 20 stored, a task worth 10 pays 20.
    int Points() const {
        const PlayerModule& player = *Client::Ins()->Player;
        return player.IsDoubleBtnClicked() ? player.DoubleActivity() : activityTaskInfo->Data->Reward;
    }

    void BtnReward() {
        // The claim must come first: if it fails, no points are added and neither tip nor sound
        // follows.
        if (activityTaskInfo->GetReward() && Client::Ins()->Player->AddActivityPoints(Points())) {
            CommonTip::Show(T("GET_ACTIVITY_POINT", Points()));
            AudioManager::PlaySfx("Audio/reward");
        }
        Refresh();
        DailyActivityDialog::Ins()->InitPage();
        // Left to the end because regrouping the list may give this cell another task. Both
        // singletons are used without a null check, so the cell needs them alive.
        ActivityTaksController::Ins()->Refresh();
    }

    Ref<Text> Des;
    Ref<Text> Goal;
    Ref<Text> Reward;
    Ref<Text> BtnRewardText;
    Ref<Image> BtnRewardBG;

    std::shared_ptr<ActivityTaskInfo> activityTaskInfo;
};

TWOFOLD_COMPONENT(TaskActivityItem);

}  // namespace twofold
