#pragma once

#include <memory>
#include <vector>

#include "client/attr/Attr.h"
#include "foundation/util/Singleton.h"
#include "screens/board/IPage.h"

namespace twofold {

class Animator;
class Button;
class EventArgs;
class HeroEquipItem;
class HeroInfo;
class Image;
class Text;

// The equipment page: one roster hero with its five slots, and the buttons that dress or strip it in one tap.
class EquipPage : public Singleton<EquipPage>, public IPage {
public:
    void Bind(Binder& bind) override;

    // The page follows the roster and the bag by itself.
    void Refresh() override {}
    void OnProfessionChosen(ProfessionType type) override { SetDataByType(type); }

    void SetDataByType(ProfessionType professionType);
    void SetData(const std::shared_ptr<HeroInfo>& heroInfo);
    // Null after a profession without a hero was chosen, though the previous hero stays on the page.
    std::shared_ptr<HeroInfo> NowHeroInfo() const;

    void OneKeyEquip();
    void OneKeyUnEquip();

private:
    static constexpr float ATTR_ANIMATION_TIME = 0.35f;
    static constexpr const char* Show = "Show";

    void OnCreate() override;
    void OnStart() override { SetDataByType(ProfessionType::Soldier); }
    void OnUpdate() override;

    void OnHeroInfoChanged(const EventArgs& args);
    void OnHeroInfoClick();
    void EnableHeroButtons(bool enable);
    Routine ShowAttrChanges(Attr change, ExtraAttr extraChange);
    // The number of texts shown: 1 or 0.
    int SpawnHudAttr(double value, AttrType type);

    Ref<twofold::Animator> Animator;
    Ref<Image> imgHeroIcon;
    Ref<Text> txtLevel;
    Ref<Text> heroName_;
    Ref<Node> heroItem;
    // Indexed by SlotOf(EquipType).
    std::vector<Ref<HeroEquipItem>> HeroEquipItems;
    // Those that act on NowHeroInfo.
    std::vector<Ref<Button>> heroButtons_;

    ProfessionType curType = ProfessionType::None;
    int bagRevision_ = 0;
};

}  // namespace twofold
