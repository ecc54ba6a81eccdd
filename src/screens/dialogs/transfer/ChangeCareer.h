#pragma once

#include "client/game/GameEnums.h"
#include "engine/scene/Component.h"

namespace twofold {

class AddExeprience;
class Graphic;
class Hero;

// One profession's tab in the transfer dialog, with that profession's hero on the map.
class ChangeCareer : public Component {
public:
    void Bind(Binder& bind) override;
    // Finds the tab's hero and, when it is high enough, turns the dialog to it; `isShow` says why not otherwise.
    void Init(bool isShow);
    void SetState(bool isSelected) { GoSelect->SetActive(isSelected); }
    void SetLock(bool isLocked);

    twofold::ProfessionType ProfessionType = twofold::ProfessionType::Soldier;
    Ref<twofold::Hero> Hero;

private:
    void OnClick() { Init(true); }

    Ref<AddExeprience> MainAddExeprience;
    Ref<AddExeprience> ViceAddExperiecne;
    Ref<Node> GoSelect;
    Ref<Node> GoLock;
    Ref<Graphic> GoIcon;
};

}  // namespace twofold
