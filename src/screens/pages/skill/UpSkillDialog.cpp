/*
 * Offers a skill's next step and applies it once it is paid for. Show passes the skill and a
 * callback through the menu to OnUIShowArgs, and RefreshItem redraws everything from the skill's
 * present state. Whether the step is a level or a rank is not stored: the texts, the price, the
 * currency and Raise each ask IsNextALevel anew, so they agree as long as the skill does not
 * change between them. Both buttons check for the top level first and lead to Raise, which redraws
 * the dialog.
 */
#include "screens/pages/skill/UpSkillDialog.h"

#include "client/core/Client.h"
#include "client/guide/GuideModule.h"
#include "client/player/CurrencyType.h"
#include "client/player/PlayerModule.h"
#include "client/skill/SkillData.h"
#include "client/skill/SkillInfo.h"
#include "client/skill/SkillModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/ui/UIArgs.h"
#include "foundation/util/Atlas.h"
#include "screens/pages/skill/SkillItem.h"
#include "services/analytics/StatEvent.h"

namespace twofold {
namespace {

using LocalizedUtil::T;

SkillModule& Skills() {
    return *Client::Ins()->Skill;
}

const char* IconOf(CurrencyType type) {
    // Any type other than Coin or Pot gets the diamond icon.
    return type == CurrencyType::Coin ? "Coin" : type == CurrencyType::Pot ? "Pot" : "Diamond";
}

}  // namespace

void UpSkillDialog::Show(std::shared_ptr<twofold::SkillInfo> skill, std::function<void()> onRefresh) {
    ModMenu::Ins()->Overlay({kAlphaBG, "UI/UpSkillDialog"},
                            UIArgs::For<UpSkillDialog>(std::move(skill), std::move(onRefresh)));
}

void UpSkillDialog::Bind(Binder& bind) {
    bind.Field("txtTitle", txtTitle);
    bind.Field("txtDes", txtDes);
    bind.Field("txtDiamondCost", txtDiamondCost);
    bind.Field("txtDiamondLv", txtDiamondLv);
    bind.Field("txtAdsLv", txtAdsLv);
    bind.Field("details", details_);
    bind.Field("currencyIcon", currencyIcon_);
    bind.Field("SkillItem", SkillItem);
    bind.Field("icon", icon);
    bind.Action("BtnCost", &UpSkillDialog::BtnCost);
    bind.Action("BtnAds", &UpSkillDialog::BtnAds);
    bind.Action("Close", &UpSkillDialog::Close);
}

void UpSkillDialog::OnUIShowArgs(std::shared_ptr<twofold::SkillInfo> skill, std::function<void()> onRefresh) {
    SkillInfo = std::move(skill);
    // Must be set before RefreshItem, which already runs it on this first drawing.
    action = std::move(onRefresh);
    RefreshItem();
    if (!Client::Ins()->Guide->IsGuiding()) return;
    // Comes after RefreshItem, which writes the normal price into the same label.
    txtDiamondCost->SetText("0");
    icon->SetActive(false);
}

int UpSkillDialog::SkillID() const {
    return SkillInfo->SkillData->ID;
}

bool UpSkillDialog::IsNextALevel() const {
    return Skills().IsCanUpSkillLevel(SkillID());
}

bool UpSkillDialog::CanRiseOrTip() const {
    if (!Skills().IsSkillTopLevel(SkillID())) return true;
    CommonTip::Show(T("UPSKILLDIALOG_REFRESHITEM_7"));
    return false;
}

int UpSkillDialog::Price() const {
    // Branches on the same test as Currency, so that the amount and its kind belong to the same
    // step. At the top level this may still give a rank cost, but CanRiseOrTip keeps it from being
    // charged.
    return IsNextALevel() ? SkillInfo->UpLevelCost() : SkillInfo->UpRankCost();
}

CurrencyType UpSkillDialog::Currency() const {
    const SkillData& row = *SkillInfo->SkillData;
    // The first entry of the cost column is the currency's number.
    return static_cast<CurrencyType>((IsNextALevel() ? row.UpLevelCost : row.UpRankCost).at(0));
}

void UpSkillDialog::RefreshItem() {
    const std::string& name = SkillInfo->SkillData->Name;
    if (IsNextALevel()) {
        txtTitle->SetText(T("UPSKILLDIALOG_REFRESHITEM"));
        txtDes->SetText(T("UPSKILLDIALOG_REFRESHITEM_1", name));
        txtDiamondLv->SetText(T("UPSKILLDIALOG_REFRESHITEM_2"));
        txtAdsLv->SetText(T("UPSKILLDIALOG_REFRESHITEM_3", SkillModule::ADS_UP_LEVEL));
    } else if (Skills().IsCanUpSkillRank(SkillID())) {
        txtTitle->SetText(T("UPSKILLDIALOG_REFRESHITEM_4"));
        txtDes->SetText(T("UPSKILLDIALOG_REFRESHITEM_5", name));
        // A rank-up is the same whichever button is used, so both labels read alike.
        for (Text* label : {txtDiamondLv, txtAdsLv}) label->SetText(T("UPSKILLDIALOG_REFRESHITEM_6"));
    } else {
        txtTitle->SetText(T("UPSKILLDIALOG_REFRESHITEM_7"));
        txtDes->SetText(T("UPSKILLDIALOG_REFRESHITEM_8", name));
    }
    txtDiamondCost->SetText(ToText(Price()));
    currencyIcon_->SetSprite(Client::Ins()->Player->CommonAtlas()->GetSprite(IconOf(Currency())));
    details_->SetText(SkillInfo->InfoDetail());
    SkillItem->SetItem(SkillInfo);
    // Lets the opener redraw after each change; an empty function is allowed.
    if (action) action();
}

void UpSkillDialog::Raise(int levels) {
    // A level is tried first, and `levels` counts only here: the rank branch ignores it.
    if (IsNextALevel()) {
        Skills().UpSkillLevel(SkillID(), levels);
        CommonTip::Show(T("UPSKILLDIALOG_REFRESHITEM"));
    } else if (Skills().IsCanUpSkillRank(SkillID())) {
        Skills().UpSkillRank(SkillID());
        CommonTip::Show(T("UPSKILLDIALOG_REFRESHITEM_4"));
    }
    AudioManager::PlaySfx("Audio/levelup");
    RefreshItem();
}

void UpSkillDialog::BtnCost() {
    // The && keeps the order: no charge at the top level, and no raise if the payment is refused.
    // Price and currency are read before Raise changes the skill.
    if (CanRiseOrTip() && Client::Ins()->Player->UseCurrencyByType(Currency(), Price())) {
        Raise(SkillModule::SKILL_UP_LEVEL);
    }
}

void UpSkillDialog::BtnAds() {
    if (!CanRiseOrTip()) return;
    if (Client::Ins()->Guide->IsGuiding()) {
        // The guide grants the video's levels without playing one, then closes the dialog.
        Raise(SkillModule::ADS_UP_LEVEL);
        return Close();
    }
    // Raise picks level or rank when the callback runs, not at the tap.
    video_.PlayReported(StatEvent::升级技能, "升级技能", [this] { Raise(SkillModule::ADS_UP_LEVEL); });
}

TWOFOLD_COMPONENT(UpSkillDialog);

}  // namespace twofold
