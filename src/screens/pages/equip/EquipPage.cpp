/*
 * Shows the roster hero of one profession and lets the player dress or strip it. The page keeps
 * only curType and asks the roster for the hero each time, so the buttons act on the current one.
 * They change the slots first and recalculate the hero once at the end. HeroInfoChanged redraws
 * the page and floats the differences in attributes over the hero, one after another.
 */
#include "screens/pages/equip/EquipPage.h"

#include "battle/GameManager.h"
#include "battle/hud/HUDAttr.h"
#include "client/core/Client.h"
#include "client/core/Utility.h"
#include "client/equip/BagModule.h"
#include "client/equip/EquipModule.h"
#include "client/game/GameModule.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/UIGrey.h"
#include "foundation/util/Pool.h"
#include "screens/board/GameBoard.h"
#include "screens/board/TogChangeProfessionType.h"
#include "screens/dialogs/hero/HeroInfoDialog.h"
#include "screens/pages/bag/BagPage.h"
#include "screens/pages/equip/HeroEquipItem.h"
#include "screens/pages/equip/HeroPortrait.h"

namespace twofold {
namespace {

constexpr float kPopInSeconds = 0.3f;

bool IsPageShown() {
    return GameBoard::Ins() && GameBoard::Ins()->CurPageType == PageType::Equip;
}

// Runs once after the loop over the slots, even if no slot changed. The bag page is refreshed only
// if it exists.
void FinishChange(HeroInfo& hero) {
    hero.CalcAttrAndAnnounce();
    if (BagPage* bag = BagPage::Ins()) bag->Refresh();
    AudioManager::PlaySfx("Audio/equip");
}

}  // namespace

void EquipPage::Bind(Binder& bind) {
    bind.Field("Animator", Animator);
    bind.Field("imgHeroIcon", imgHeroIcon);
    bind.Field("txtLevel", txtLevel);
    bind.Field("heroName", heroName_);
    bind.Field("heroItem", heroItem);
    bind.Field("heroButtons", heroButtons_);
    bind.Field("HeroEquipItems", HeroEquipItems);
    // SlotOf indexes this list without a check of its own, so a missing slot has to be caught
    // here.
    if (HeroEquipItems.size() != kEquipTypes.size()) bind.Fail("every kind of equipment needs a slot");
    bind.Action("OneKeyEquip", &EquipPage::OneKeyEquip);
    bind.Action("OneKeyUnEquip", &EquipPage::OneKeyUnEquip);
    bind.Action("OnHeroInfoClick", &EquipPage::OnHeroInfoClick);
}

void EquipPage::OnCreate() {
    Singleton::OnCreate();
    GameModule::HeroInfoChanged.Register(this, &EquipPage::OnHeroInfoChanged);
}

// A won or sold item changes which empty slots can be filled.
void EquipPage::OnUpdate() {
    // While the page is hidden the revision is not stored, so a change made in that time is still
    // noticed on the first update after it is shown.
    if (!IsPageShown() || bagRevision_ == Client::Ins()->Bag->Revision()) return;
    bagRevision_ = Client::Ins()->Bag->Revision();
    for (HeroEquipItem* slot : HeroEquipItems) slot->RefreshData();
}

std::shared_ptr<HeroInfo> EquipPage::NowHeroInfo() const {
    return Client::Ins()->Game->GetMyHeroByType(curType);
}

void EquipPage::SetDataByType(ProfessionType professionType) {
    if (professionType == curType) return;
    // Set before the lookup, because NowHeroInfo goes by curType. If there is no hero, the old
    // picture stays, so the buttons are greyed out to keep them from seeming to act on it.
    curType = professionType;
    if (const auto hero = NowHeroInfo()) {
        SetData(hero);
        TogChangeProfessionType::Select(*GetNode(), curType);
    } else {
        EnableHeroButtons(false);
        CommonTip::Show(LocalizedUtil::T("UI_EQUIPPAGE"));
    }
}

void EquipPage::SetData(const std::shared_ptr<HeroInfo>& heroInfo) {
    // Callers can also pass a hero directly, so the profession follows the hero here.
    curType = heroInfo->Data->ProfessionType;
    imgHeroIcon->SetSprite(HeroPortrait(*heroInfo));
    txtLevel->SetText(std::to_string(heroInfo->Level));
    heroName_->SetText(heroInfo->Data->Name);
    for (const EquipType type : kEquipTypes) HeroEquipItems[SlotOf(type)]->SetData(heroInfo, type);
    EnableHeroButtons(true);

    // An earlier pop-in may still be running and would go on driving the scale against the new
    // one.
    Tween::KillAllOf(heroItem);
    heroItem->SetScale(0);
    Tween::Scale(heroItem, 1, kPopInSeconds);
    Animator->SetInteger(Show, heroInfo->HeroInfoID());
}

void EquipPage::EnableHeroButtons(bool enable) {
    for (Button* button : heroButtons_) UIGrey::SetBtnDisableGrey(button, enable);
}

void EquipPage::OneKeyEquip() {
    const auto hero = NowHeroInfo();
    if (!hero) return;
    for (const EquipType type : kEquipTypes) {
        const auto best = Client::Ins()->Equip->GetRecommondEquipByType(hero->Data->MainEquipType, type);
        const auto worn = hero->GetTypeEquip(type);
        // Equal scores count as better: with 120 worn, a best of 120 is put on and one of 119 is
        // not. An empty slot takes whatever is found.
        if (best && (!worn || best->Score() >= worn->Score())) hero->Equip(best, false);
    }
    FinishChange(*hero);
}

void EquipPage::OneKeyUnEquip() {
    const auto hero = NowHeroInfo();
    if (!hero) return;
    for (const EquipType type : kEquipTypes) {
        if (const auto worn = hero->GetTypeEquip(type)) hero->UnEquip(worn, false);
    }
    FinishChange(*hero);
}

void EquipPage::OnHeroInfoClick() {
    if (const auto hero = NowHeroInfo()) HeroInfoDialog::Show(hero);
}

void EquipPage::OnHeroInfoChanged(const EventArgs& args) {
    if (const auto hero = NowHeroInfo()) SetData(hero);
    TogChangeProfessionType::Select(*GetNode(), curType);

    // The event carries the hero, then its attributes and extra attributes from before the change.
    // Without a hero the page is redrawn and no texts float. The difference is new minus old, so
    // 50 raised to 65 shows 15, and a loss comes out negative.
    const auto* changed = args.Find<std::shared_ptr<HeroInfo>>(0);
    const auto hero = changed ? Client::Ins()->Game->GetMyHeroByType((*changed)->Data->ProfessionType) : nullptr;
    if (!hero || !IsLive()) return;
    StartRoutine(ShowAttrChanges(hero->NowAttr - args.Get<Attr>(1), hero->ExtraAttr - args.Get<ExtraAttr>(2)));
}

// The changes are taken by value because the routine outlives the call that starts it, and
// references to the caller's temporaries would dangle after the first wait. An unchanged attribute
// adds no delay: three changed ones take 3 × 0.35 = 1.05 s in all.
Routine EquipPage::ShowAttrChanges(Attr change, ExtraAttr extraChange) {
    for (const AttrType type : kAttrTypes) {
        const int shown = SpawnHudAttr(AttrValue(change, extraChange, type), type);
        co_await Seconds(static_cast<float>(shown) * ATTR_ANIMATION_TIME);
    }
}

int EquipPage::SpawnHudAttr(double value, AttrType type) {
    // Tested for each text, as the page can be left halfway. The remaining texts are then skipped,
    // and their waits with them.
    if (value == 0 || !IsPageShown() || !GameManager::Ins()) return 0;
    auto* text = GameManager::Ins()->HUDPool->Spawn(Utility::Ins()->goHUDText_Attr)->GetComponent<HUDAttr>();
    text->Init(*heroItem, LocalizedUtil::T(AttrTextKey(type), ToText(value, "0")),
               value < 0 ? Utility::color_Attr_Red : Utility::color_Attr_Green);
    return 1;
}

TWOFOLD_COMPONENT(EquipPage);

}  // namespace twofold
