/*
 * Holds the state of a page that shows one profession's skills: a refresh and a choice of
 * profession both go through ChangeProfessionType, which stores the type and then fills the cells,
 * while OnUpdate redraws the points and the timer.
 */
#pragma once

#include <optional>
#include <vector>

#include "client/game/GameEnums.h"
#include "foundation/util/Singleton.h"
#include "screens/board/IPage.h"

namespace twofold {

class SkillItem;
class Slider;
class Text;
class UnlockPanel;

// The skill page: one profession's skills, and the skill points that raise them.
class SkillPage : public Singleton<SkillPage>, public IPage {
public:
    void Bind(Binder& bind) override;
    void Refresh() override { ChangeProfessionType(ProfessionType); }
    void OnProfessionChosen(twofold::ProfessionType type) override { ChangeProfessionType(type); }

    void ChangeProfessionType(twofold::ProfessionType type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetItemState();
    void GetSkillBtn();
    void OpenActivityDialog();

    Ref<UnlockPanel> goLocked;
    // The skill points' panel.
    Ref<Node> TopShow;
    Ref<Slider> sliderTime;
    Ref<Text> RecoverTime;
    Ref<Text> Point;
    std::vector<Ref<SkillItem>> SkillItems;

    twofold::ProfessionType ProfessionType = twofold::ProfessionType::Soldier;
    // The values last drawn, compared on each update so that the texts are set only on a change;
    // empty at first, so that the first update draws both.
    std::optional<int> shownPoints_;
    std::optional<int> shownSecond_;
};

}  // namespace twofold
