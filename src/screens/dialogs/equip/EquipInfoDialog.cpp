/*
 * Shows one piece of equipment and offers what can be done with it. The hero passed to Show sets
 * the mode: with one, the buttons equip, remove or change the piece for that hero; without one,
 * the piece can at most be sold. OnUIShowArgs stores both and fills the sheet, and the click
 * handlers check the hero again before they act.
 */
#include "screens/dialogs/equip/EquipInfoDialog.h"

#include "client/config/Defines.h"
#include "client/core/Client.h"
#include "client/game/HeroInfo.h"
#include "client/ports/BattlePort.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/ModMenu.h"
#include "screens/board/GameBoard.h"
#include "screens/dialogs/equip/AttrItem.h"
#include "screens/dialogs/equip/SelectEquipDialog.h"
#include "screens/dialogs/lottery/LotteryDialog.h"
#include "screens/pages/bag/EquipSale.h"
#include "screens/pages/equip/EquipItem.h"

namespace twofold {
namespace {

using LocalizedUtil::T;

// The order is a contract with the scene: the widget at index 0 gets attack, the one at index 4
// move speed. SetState passes only a number, so a swapped entry would put a value in the wrong
// row.
constexpr std::array kRows = {AttrType::Attack,    AttrType::Armor, AttrType::AttackRate, AttrType::AttackRange,
                              AttrType::MoveSpeed, AttrType::HP,    AttrType::Critical,   AttrType::CriticalDamage,
                              AttrType::Hit,       AttrType::Dodge};

// Read when the buttons are laid out, so a change of mode while the dialog is open does not alter
// them.
bool IsSellingBarred() {
    return Client::Ins()->Battle().Mode() == GameMode::Pve || LotteryDialog::Ins();
}

}  // namespace

void EquipInfoDialog::Show(std::shared_ptr<EquipInfo> equipInfo, std::shared_ptr<HeroInfo> hero) {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/EquipInfoDialog"},
                            UIArgs::For<EquipInfoDialog>(std::move(equipInfo), std::move(hero)));
}

void EquipInfoDialog::Bind(Binder& bind) {
    bind.Field("txtSpecial", txtSpecial);
    bind.Field("txtEquipName", txtEquipName);
    bind.Field("txtType", txtType);
    bind.Field("txtScore", txtScore);
    bind.Field("grade", grade_);
    bind.Field("EquipItem", EquipItem);
    bind.Field("goBtnParent", goBtnParent);
    bind.Field("goEquip", goEquip);
    bind.Field("goUnEquip", goUnEquip);
    bind.Field("goSell", goSell);
    bind.Field("goChange", goChange);
    bind.Field("AttrItems", AttrItems);
    // ShowAttributes indexes the widgets by kRows, so a shorter list would be read past its end.
    // The mismatch is reported at binding instead.
    if (AttrItems.size() != kRows.size()) bind.Fail("every attribute needs a row");
    bind.Action("OnSellClick", &EquipInfoDialog::OnSellClick);
    bind.Action("OnEquipClick", &EquipInfoDialog::OnEquipClick);
    bind.Action("OnUnEquipClick", &EquipInfoDialog::OnUnEquipClick);
    bind.Action("OnChangeEquipClick", &EquipInfoDialog::OnChangeEquipClick);
    bind.Action("Close", &EquipInfoDialog::Close);
}

void EquipInfoDialog::OnUIShowArgs(std::shared_ptr<EquipInfo> equipInfo, std::shared_ptr<HeroInfo> hero) {
    info = std::move(equipInfo);
    heroInfo = std::move(hero);
    txtEquipName->SetText(info->Data->Name);
    EquipItem->SetData(info);
    grade_->SetText(T("EquipGrade_" + std::to_string(info->GradeLevel)));
    txtType->SetText(T("UI_EQUIPINFODIALOG", T(Defines::EquipTypeNames.at(SlotOf(info->Data->Type)))));
    txtScore->SetText(T("UI_EQUIPINFODIALOG_1", info->Score()));
    ShowButtons();
    ShowAttributes();
}

void EquipInfoDialog::ShowButtons() {
    // Null when nobody wears the piece or the wearer no longer exists. Given a hero, an unworn
    // piece shows goEquip, one worn by that hero shows goUnEquip and goChange, and one worn by
    // another hero shows goUnEquip alone.
    const auto wearer = info->Hero.lock();
    const bool canSell = !heroInfo && info->IsInBag() && !IsSellingBarred();
    goSell->SetActive(canSell);
    goEquip->SetActive(heroInfo && !wearer);
    goUnEquip->SetActive(heroInfo && wearer);
    goChange->SetActive(heroInfo && wearer == heroInfo);
    // Hides the whole row when no button would be left in it, as for a piece viewed without a hero
    // that cannot be sold.
    goBtnParent->SetActive(heroInfo || canSell);
}

void EquipInfoDialog::ShowAttributes() {
    for (size_t row = 0; row < kRows.size(); ++row) {
        AttrItems[row]->SetState(AttrValue(info->BaseAttr, info->ExtraAttr, kRows[row]));
    }
    std::string specials;
    for (const EquipSpecial& special : info->EquipSpecials) {
        // The line break goes before each entry but the first, so the text has no blank line at
        // its end.
        specials += (specials.empty() ? "" : "\n") + special.ToString();
    }
    txtSpecial->GetNode()->SetActive(!specials.empty());
    txtSpecial->SetText(specials);
}

void EquipInfoDialog::OnSellClick() {
    // After the first tap has closed the dialog, IsOpen makes a further tap do nothing, so the
    // sale is not offered twice.
    if (heroInfo || !IsOpen()) return;
    Close();
    // A piece that sells for no pots only closes the dialog.
    if (info->SellPot() > 0) OfferEquipSale({info});
}

void EquipInfoDialog::OnEquipClick() {
    if (!heroInfo) return;
    heroInfo->Equip(info, true);
    AudioManager::PlaySfx("Audio/equip");
    // Equipping leaves through the board, while removing a piece just closes this dialog.
    GameBoard::ReturnTo();
}

void EquipInfoDialog::OnUnEquipClick() {
    if (!heroInfo) return;
    heroInfo->UnEquip(info, true);
    Close();
}

void EquipInfoDialog::OnChangeEquipClick() {
    if (heroInfo) SelectEquipDialog::Show(info->Data->Type, heroInfo);
}

TWOFOLD_COMPONENT(EquipInfoDialog);

}  // namespace twofold
