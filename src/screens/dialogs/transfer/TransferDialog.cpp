#include "screens/dialogs/transfer/TransferDialog.h"

#include "client/core/Client.h"
#include "client/game/GameEnums.h"
#include "client/game/GameModule.h"
#include "client/game/HeroInfo.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/ui/UIBehaviour.h"
#include "screens/dialogs/transfer/ChangeCareer.h"
#include "screens/dialogs/transfer/MainTransferShow.h"

namespace twofold {

std::shared_ptr<HeroInfo> TransferDialog::ReadyHero(ProfessionType type) {
    auto hero = Client::Ins()->Game->GetMyHeroByType(type);
    return hero && hero->Data->Lv >= kHeroLevel ? hero : nullptr;
}

void TransferDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/TransferDialog"});
}

void TransferDialog::Bind(Binder& bind) {
    bind.Field("Tip", Tip);
    bind.Field("warriorBadges", warriorBadges);
    bind.Required("ChangeCareers", ChangeCareers);
    bind.Required("paths", paths_);
    bind.Action("RuleBtn", &TransferDialog::RuleBtn);
    bind.Action("SetTipState", &TransferDialog::SetTipState);
    bind.Action("Close", &TransferDialog::Close);
}

void TransferDialog::OnUIShow() {
    SingleUiBehaviour::OnUIShow();
    for (const ChangeCareer* tab : ChangeCareers) {
        if (auto hero = ReadyHero(tab->ProfessionType)) Hero = std::move(hero);
    }
    RefreshPanel();
    PlayerModule& player = *Client::Ins()->Player;
    Tip->SetActive(player.IsFirstOpenTransferDialog());
    player.SetIsFirstOpenTransferDialog(false);
}

void TransferDialog::ChangeProfessionType(ProfessionType type) {
    if (!Client::Ins()->Game->GetMyHeroByType(type)) return CommonTip::Show(LocalizedUtil::T("UI_CHANGECAREER_INIT"));
    if (!ReadyHero(type)) return CommonTip::Show(LocalizedUtil::T("NO_HERO_LEVEL_TO_TEN"));
    Hero = ReadyHero(type);
    RefreshPanel();
}

void TransferDialog::RefreshPanel() {
    if (!Hero) return;
    for (ChangeCareer* tab : ChangeCareers) {
        tab->SetState(tab->ProfessionType == Hero->Data->ProfessionType);
        tab->SetLock(!ReadyHero(tab->ProfessionType));
    }
    warriorBadges->SetText(Format(" x{0}", Client::Ins()->Player->WarriorBadges()));
    for (MainTransferShow* path : paths_) path->Refresh(Hero);
}

void TransferDialog::RuleBtn() {
    TransferRunleDialog::Show();
}

void TransferRunleDialog::Show() {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/TransferRunleDialog"});
}

void TransferRunleDialog::Bind(Binder& bind) {
    bind.Action("Close", &TransferRunleDialog::Close);
}

TWOFOLD_COMPONENT(TransferDialog);
TWOFOLD_COMPONENT(TransferRunleDialog);

}  // namespace twofold
