#pragma once

#include "client/game/GameEnums.h"
#include "engine/scene/Component.h"

namespace twofold {

class Graphic;

// One of the five profession tabs on a page's top edge (UI/Pages/ProfessionTabs). A tap goes to the page shown.
class TogChangeProfessionType : public Component {
public:
    // Marks the tab of that profession, and no other, among the tabs below `page`.
    static void Select(const Node& page, twofold::ProfessionType type);
    // Reads the attribute "ProfessionType".
    static void BindProfession(Binder& bind, twofold::ProfessionType& type);

    void Bind(Binder& bind) override;
    void SetState(bool flag);

    twofold::ProfessionType ProfessionType = twofold::ProfessionType::Soldier;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
    void ShowLock();

    Ref<Node> goSelect;
    Ref<Node> lock_;
    Ref<Graphic> portrait_;
};

}  // namespace twofold
