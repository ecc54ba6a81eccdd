#pragma once

#include "client/game/GameEnums.h"
#include "engine/scene/Component.h"

namespace twofold {

class Graphic;

// One profession's tab in the transfer dialog.
class ChangeCareer : public Component {
public:
    void Bind(Binder& bind) override;
    void SetState(bool isSelected) { GoSelect->SetActive(isSelected); }
    void SetLock(bool isLocked);

    twofold::ProfessionType ProfessionType = twofold::ProfessionType::Soldier;

private:
    void OnClick();

    Ref<Node> GoSelect;
    Ref<Node> GoLock;
    Ref<Graphic> GoIcon;
};

}  // namespace twofold
