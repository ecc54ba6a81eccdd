#include "client/core/Client.h"
#include "client/tasks/NotifyMark.h"
#include "client/tasks/TaskModule.h"
#include "engine/core/Ref.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "foundation/ui/UIGrey.h"

namespace twofold {
namespace {

// A red dot that is shown while one of the task module's marks is on.
template <NotifyMark TaskModule::* Mark>
class RedPoint : public Component {
public:
    void Bind(Binder& bind) override { bind.Field("redPoint", redPoint); }

private:
    void OnStart() override {
        (Client::Ins()->Task->*Mark).AddOnChange(this, [this](bool isOn) { redPoint->SetActive(isOn); });
    }

    Ref<Node> redPoint;
};

}  // namespace

class TaskRedPoint : public RedPoint<&TaskModule::NotifyMark> {};
class ActivityTaskRedPoint : public RedPoint<&TaskModule::NotifyMark_Activity> {};

// Keeps the claim-all button grey while there is nothing to claim.
class RewardRedPoint : public Component {
    void OnStart() override {
        Client::Ins()->Task->NotityMark_OneKeyReward.AddOnChange(
            this, [this](bool isOn) { UIGrey::SetImagesGrey(*GetNode(), !isOn); });
    }
};

TWOFOLD_COMPONENT(TaskRedPoint);
TWOFOLD_COMPONENT(ActivityTaskRedPoint);
TWOFOLD_COMPONENT(RewardRedPoint);

}  // namespace twofold
