/*
 * Prints the draw odds of both pools, asking the prize module afresh on each opening, so the sheet
 * follows the table that the draws are configured by.
 */
#include "screens/dialogs/lottery/PrizeRuleDialog.h"

#include "client/core/Client.h"
#include "client/prize/PrizeModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/ui/ModMenu.h"

namespace twofold {
namespace {

void ShowOdds(PoolType pool, const std::vector<Ref<Text>>& labels) {
    // The label's position is the grade passed to Chance, starting at 0, so the labels must be
    // bound in grade order. Their number decides how many grades are listed.
    for (int grade = 0; grade < std::ssize(labels); ++grade) {
        labels[grade]->SetText(ToText(Client::Ins()->Prize->Chance(pool, grade), "0.##%"));
    }
}

}  // namespace

void PrizeRuleDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/PrizeRuleDialog"});
}

void PrizeRuleDialog::Bind(Binder& bind) {
    bind.Field("fragmentOdds", fragmentOdds_);
    bind.Field("diamondOdds", diamondOdds_);
    bind.Action("Close", &PrizeRuleDialog::Close);
}

void PrizeRuleDialog::OnUIShow() {
    ShowOdds(PoolType::Normal, fragmentOdds_);
    ShowOdds(PoolType::ADandDiamond, diamondOdds_);
}

TWOFOLD_COMPONENT(PrizeRuleDialog);

}  // namespace twofold
