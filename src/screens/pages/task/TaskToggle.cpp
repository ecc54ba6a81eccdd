/*
 * A tap passes this tab's grade to the task page as an unforced request; SetState lights the tab
 * whose grade matches.
 */
#include "screens/pages/task/TaskToggle.h"

#include "engine/scene/Binder.h"
#include "screens/pages/task/TaskPage.h"

namespace twofold {

void TaskToggle::Bind(Binder& bind) {
    bind.Field("Grade", Grade);
    bind.Field("goToggle", goToggle);
    bind.Action("OnClick", &TaskToggle::OnClick);
}

void TaskToggle::OnClick() {
    TaskPage::Ins()->ShowTask(Grade, false);
}

TWOFOLD_COMPONENT(TaskToggle);

}  // namespace twofold
