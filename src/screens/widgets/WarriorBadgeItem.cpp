#include "client/core/Client.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "screens/dialogs/hero/WarriorInfoDialog.h"

namespace twofold {

// The warrior badge's icon, which explains itself when tapped. Given a label, it also shows how many the player holds.
class WarriorBadgeItem : public Component {
public:
    void Bind(Binder& bind) override {
        bind.Optional("count", count_);
        bind.Action("OnClick", &WarriorBadgeItem::OnClick);
    }

private:
    void OnUpdate() override {
        const int held = Client::Ins()->Player->WarriorBadges();
        if (count_ && std::exchange(shown_, held) != held) count_->SetText(std::to_string(held));
    }

    void OnClick() { WarriorInfoDialog::Show(); }

    Ref<Text> count_;
    std::optional<int> shown_;
};

TWOFOLD_COMPONENT(WarriorBadgeItem);

}  // namespace twofold
