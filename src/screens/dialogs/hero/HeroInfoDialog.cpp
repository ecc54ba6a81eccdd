/*
 * Shows a hero's portrait, profession, level and attribute values. Bind and OnUIShowArgs both walk
 * values_ by index, and kValueFields and kAttrTypes supply the label name and the attribute for
 * the same index.
 */
#include "screens/dialogs/hero/HeroInfoDialog.h"

#include "client/config/Defines.h"
#include "client/game/HeroInfo.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/ModMenu.h"
#include "screens/dialogs/equip/AttrItem.h"
#include "screens/pages/equip/HeroPortrait.h"

namespace twofold {
namespace {

// Entry i must name the label for kAttrTypes[i]; swapping two names would show correct numbers
// under the wrong headings. The array takes its size from kAttrTypes, so a surplus name fails to
// compile, but a lacking one leaves a null pointer.
constexpr std::array<const char*, kAttrTypes.size()> kValueFields = {
    "txtHP",        "txtAttack",   "txtArmor",          "txtAttackRate", "txtAttackRange",
    "txtMoveSpeed", "txtCritical", "txtCriticalDamage", "txtHit",        "txtDodge"};

}  // namespace

void HeroInfoDialog::Show(std::shared_ptr<HeroInfo> info) {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/HeroInfoDialog"}, UIArgs::For<HeroInfoDialog>(std::move(info)));
}

void HeroInfoDialog::Bind(Binder& bind) {
    bind.Field("imgHeroIcon", imgHeroIcon);
    bind.Field("txtProfession", txtProfession);
    bind.Field("txtLv", txtLv);
    for (size_t i = 0; i < values_.size(); ++i) bind.Field(kValueFields[i], values_[i]);
    bind.Action("Close", &HeroInfoDialog::Close);
}

void HeroInfoDialog::OnUIShowArgs(const std::shared_ptr<HeroInfo>& info) {
    using LocalizedUtil::T;
    const char* profession = Defines::HeroTypeNames.at(static_cast<size_t>(info->Data->ProfessionType));
    imgHeroIcon->SetSprite(HeroPortrait(*info));
    // The profession's name is itself a text key, so it is translated first and then inserted into
    // the sentence.
    txtProfession->SetText(T("HEROINFODIALOG_ONUISHOWARGS", T(profession)));
    txtLv->SetText(T("HEROINFODIALOG_ONUISHOWARGS_1", info->Data->Lv));
    for (size_t i = 0; i < values_.size(); ++i) {
        values_[i]->SetText(AttrNumberText(AttrValue(info->NowAttr, info->ExtraAttr, kAttrTypes[i])));
    }
}

TWOFOLD_COMPONENT(HeroInfoDialog);

}  // namespace twofold
