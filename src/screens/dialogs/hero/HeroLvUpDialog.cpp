/*
 * Compares a hero's base attack, armor and HP before and after a level-up, with a sound, while the
 * clock is stopped. OnUIShowArgs fills both columns from configuration data and the hero's own
 * data; OnEnable and OnDisable stop and restart the clock.
 */
#include "screens/dialogs/hero/HeroLvUpDialog.h"

#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/ModMenu.h"
#include "screens/pages/equip/HeroPortrait.h"

namespace twofold {

void HeroLvUpDialog::Show(std::shared_ptr<HeroInfo> info) {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/HeroLvUpDialog"}, UIArgs::For<HeroLvUpDialog>(std::move(info)));
}

void HeroLvUpDialog::Bind(Binder& bind) {
    bind.Field("imgHeroIcon", imgHeroIcon);
    bind.Field("txtNowLv", txtNowLv);
    bind.Field("txtBeforeAtk", txtBeforeAtk);
    bind.Field("txtBeforeDefense", txtBeforeDefense);
    bind.Field("txtBeforeHp", txtBeforeHp);
    bind.Field("txtAfterAtk", txtAfterAtk);
    bind.Field("txtAfterDefense", txtAfterDefense);
    bind.Field("txtAfterHp", txtAfterHp);
    bind.Action("Close", &HeroLvUpDialog::Close);
}

void HeroLvUpDialog::OnUIShowArgs(const std::shared_ptr<HeroInfo>& info) {
    // The earlier figures come from the entry one ID lower: a hero with ID 12 is compared with
    // entry 11. The dialog therefore suits only a hero whose preceding ID is the same hero's
    // previous level.
    const Attr& before = Client::Ins()->Game->HeroDatas.At(info->Data->ID - 1).BaseAttr;
    const Attr& after = info->Data->BaseAttr;
    imgHeroIcon->SetSprite(HeroPortrait(*info));
    txtNowLv->SetText(Format("Lv.{0}", info->Data->Lv));
    txtBeforeAtk->SetText(std::to_string(before.Attack));
    txtBeforeDefense->SetText(std::to_string(before.Armor));
    txtBeforeHp->SetText(std::to_string(before.HP));
    txtAfterAtk->SetText(std::to_string(after.Attack));
    txtAfterDefense->SetText(std::to_string(after.Armor));
    txtAfterHp->SetText(std::to_string(after.HP));
    AudioManager::PlaySfx("Audio/levelup");
}

void HeroLvUpDialog::OnEnable() {
    Clock::SetScale(0);
}

void HeroLvUpDialog::OnDisable() {
    // Tied to disabling and not to the Close action, so the clock also restarts when the dialog is
    // disabled in some other way.
    Clock::SetScale(1);
}

TWOFOLD_COMPONENT(HeroLvUpDialog);

}  // namespace twofold
