#pragma once

#include <memory>

#include "engine/async/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace twofold {

class Button;
class Image;
class SkillInfo;
class Text;

// One skill with its rank and level. On the skill page it has buttons that raise it, and a long press shows its
// details.
class SkillItem : public Component, public PointerPressHandler {
public:
    void Bind(Binder& bind) override;

    void SetItem(std::shared_ptr<SkillInfo> info);
    void RefreshItem();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { HideDetails(); }

private:
    void OnDisable() override { HideDetails(); }
    void RefreshButtons();
    Routine ShowDetailsLater();
    void HideDetails();
    void UpLevelUseSKillPoint();
    void BtnUP();

    Ref<Text> txtDes;
    Ref<Image> imgIcon;
    Ref<Image> imgBG;
    // Only the page's cells have the widgets from here on.
    Ref<Text> txtBtn;
    Ref<Button> btn;
    Ref<Button> offerButton_;
    Ref<Node> pointIcon_;
    // Its parent is the details panel, which the cells share.
    Ref<Text> txtSkillInfoDes;
    bool IsCanDetail = true;

    std::shared_ptr<SkillInfo> skillInfo;
    int beforeRank = -1;
    // False while the skill's hero is too low to use it.
    bool isUnlock = true;
    RoutineHandle press_;
};

}  // namespace twofold
