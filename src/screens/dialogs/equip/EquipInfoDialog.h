#pragma once

#include <memory>
#include <vector>

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class AttrItem;
class EquipInfo;
class EquipItem;
class HeroInfo;
class Text;

// The sheet of one piece of equipment. Shown for a hero it offers to wear, remove or change the item; otherwise to sell
// it.
class EquipInfoDialog : public UIBehaviour {
public:
    static void Show(std::shared_ptr<EquipInfo> equipInfo, std::shared_ptr<HeroInfo> hero = nullptr);

    void Bind(Binder& bind) override;
    void OnUIShowArgs(std::shared_ptr<EquipInfo> equipInfo, std::shared_ptr<HeroInfo> hero);

private:
    void ShowButtons();
    void ShowAttributes();

    void OnSellClick();
    void OnEquipClick();
    void OnUnEquipClick();
    void OnChangeEquipClick();

    std::vector<Ref<AttrItem>> AttrItems;
    Ref<Text> txtSpecial;
    Ref<Text> txtEquipName;
    Ref<Text> txtType;
    Ref<Text> txtScore;
    Ref<Text> grade_;
    Ref<twofold::EquipItem> EquipItem;
    Ref<Node> goBtnParent;
    Ref<Node> goEquip;
    Ref<Node> goUnEquip;
    Ref<Node> goSell;
    Ref<Node> goChange;

    std::shared_ptr<EquipInfo> info;
    std::shared_ptr<HeroInfo> heroInfo;
};

}  // namespace twofold
