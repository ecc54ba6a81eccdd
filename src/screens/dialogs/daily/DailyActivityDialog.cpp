/*
 * Shows the points bar, its boxes and the task list, and redraws them on opening, on two outside
 * events and after the doubling video. InitPage covers the bar and boxes alone, so that a box or
 * list item can call it after a claim; Redraw adds the list. DoublePoints changes the player's
 * state, and the redraw after it makes that visible.
 */
#include "screens/dialogs/daily/DailyActivityDialog.h"

#include "client/core/Client.h"
#include "client/core/ClientEvent.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/tasks/TaskModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/ui/UIBehaviour.h"
#include "foundation/ui/UIGrey.h"
#include "screens/dialogs/daily/ActivityTaksController.h"
#include "screens/dialogs/daily/DailyActivityBox.h"

namespace twofold {
namespace {

constexpr int kVideoFactor = 2;

// What may change the dialog without the player's doing.
constexpr const ClientEvent* kOutsideEvents[] = {&PlayerModule::EventOnTomorrow, &GameModule::FitBoss};

// Claimed tasks pay their points again at once, and the others pay double when their turn comes: twice the reward of
// the last of them in the list.
void DoublePoints() {
    PlayerModule& player = *Client::Ins()->Player;
    for (const auto& task : Client::Ins()->Task->ActivityTaskInfos) {
        if (task->IsCompleted() && task->IsRewared()) {
            // A claimed task worth 10 has paid 10 already, so adding 10 brings it to the double,
            // 20.
            player.AddActivityPoints(task->Data->Reward);
        } else {
            // Nothing is paid here. The player keeps this one value, and TaskActivityItem pays it
            // for a claim made after the doubling.
            player.SetDoubleActivity(kVideoFactor * task->Data->Reward);
        }
    }
    // Blocks a second doubling and switches later claims from the task's own reward to the stored
    // double.
    player.SetIsDoubleBtnClicked(true);
}

}  // namespace

void DailyActivityDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/DailyActivityDialog"});
}

void DailyActivityDialog::Bind(Binder& bind) {
    bind.Required("DailyActivityBoxs", DailyActivityBoxs);
    bind.Field("DailyActivitySlider", DailyActivitySlider);
    bind.Field("points", points_);
    bind.Field("DoubleBtnImage", DoubleBtnImage);
    bind.Action("DoubleBtn", &DailyActivityDialog::DoubleBtn);
    bind.Action("Close", &DailyActivityDialog::Close);
}

void DailyActivityDialog::OnUIShow() {
    SingleUiBehaviour::OnUIShow();
    Redraw();
    for (const ClientEvent* event : kOutsideEvents) event->Register(this, &DailyActivityDialog::Redraw);
}

void DailyActivityDialog::Redraw() {
    InitPage();
    // The list is a separate singleton and may not exist yet, in which case there is nothing to
    // refresh.
    if (ActivityTaksController* list = ActivityTaksController::Ins()) list->Refresh();
}

void DailyActivityDialog::InitPage() {
    const PlayerModule& player = *Client::Ins()->Player;
    const auto& boxes = Client::Ins()->Task->DailyBoxTaskInfos;
    // The last box sets the full length of the bar, so the boxes must be sorted by rising goal.
    // With a last goal of 80, 40 points fill half. Without boxes, 1 avoids a division by zero.
    const int maxScore = boxes.empty() ? 1 : boxes.back()->Data->Goal;
    for (size_t i = 0; i < DailyActivityBoxs.size(); ++i) {
        // Widgets beyond the number of tasks are hidden, and tasks beyond the number of widgets
        // are not shown.
        DailyActivityBoxs[i]->GetNode()->SetActive(i < boxes.size());
        if (i < boxes.size()) DailyActivityBoxs[i]->Init(boxes[i], maxScore);
    }
    DailyActivitySlider->SetValue(static_cast<float>(player.ActivityPoints()) / static_cast<float>(maxScore));
    points_->SetText(std::to_string(player.ActivityPoints()));
    UIGrey::SetImagesGrey(*DoubleBtnImage, player.IsDoubleBtnClicked());
}

void DailyActivityDialog::DoubleBtn() {
    // Checked here as well as shown in grey, so no video plays once the double is taken.
    if (Client::Ins()->Player->IsDoubleBtnClicked()) return;
    video_.Play([this] {
        DoublePoints();
        AudioManager::PlaySfx("Audio/reward");
        Redraw();
    });
}

TWOFOLD_COMPONENT(DailyActivityDialog);

}  // namespace twofold
