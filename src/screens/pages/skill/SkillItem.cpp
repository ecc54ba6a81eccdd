/*
 * Draws one skill and raises it for skill points or through UpSkillDialog. SetItem stores the
 * skill and calls RefreshItem, which works out isUnlock first, since the icon, the button text and
 * BtnUP depend on it. IsCanDetail splits the cells in two: with it, the buttons are drawn and a
 * long press opens the details; without it, a rise in rank is animated. The press runs as a
 * routine that HideDetails stops on release or when the cell is disabled.
 */
#include "screens/pages/skill/SkillItem.h"

#include <algorithm>
#include <utility>

#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/game/HeroInfo.h"
#include "client/guide/GuideModule.h"
#include "client/player/PlayerModule.h"
#include "client/skill/SkillInfo.h"
#include "client/skill/SkillModule.h"
#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/CommonTip.h"
#include "foundation/ui/UIGrey.h"
#include "foundation/util/Atlas.h"
#include "screens/pages/skill/UpSkillDialog.h"

namespace twofold {
namespace {

using LocalizedUtil::T;

constexpr float kLongPressSeconds = 0.5f;
constexpr float kRankUpScale = 3;
constexpr float kRankUpSeconds = 1;
constexpr int kRankPoints = 5;
constexpr int kMostLevelPoints = 4;

SkillModule& Skills() {
    return *Client::Ins()->Skill;
}

// A level costs one point more with every ten levels.
int PointsForNextLevel(const SkillInfo& skill) {
    // A rank-up has a flat price of 5 points, whatever the level.
    if (Skills().IsCanUpSkillRank(skill.SkillData->ID)) return kRankPoints;
    // With ten levels to a rank, level 9 gives 9 / 10 + 1 = 1 point, level 10 gives 2, and from
    // level 30 on the cap holds it at 4.
    return std::min(skill.Level / SkillModule::PER_RANK_LEVEL + 1, kMostLevelPoints);
}

// True when a hero that lists this very SkillInfo object has not unlocked it; a skill that no hero
// lists counts as not held back.
bool IsHeldBackByItsHero(const std::shared_ptr<SkillInfo>& skill) {
    return std::ranges::any_of(Client::Ins()->Game->HeroInfos, [&](const std::shared_ptr<HeroInfo>& hero) {
        return std::ranges::count(hero->SkillInfos(), skill) > 0 && !skill->IsUnlock(*hero);
    });
}

}  // namespace

void SkillItem::Bind(Binder& bind) {
    bind.Field("txtDes", txtDes);
    bind.Field("imgIcon", imgIcon);
    bind.Field("imgBG", imgBG);
    bind.Field("IsCanDetail", IsCanDetail);
    // Must be read before the fields below, which a cell without details does not look up.
    if (!IsCanDetail) return;
    bind.Field("txtBtn", txtBtn);
    bind.Field("btn", btn);
    bind.Field("offerButton", offerButton_);
    bind.Field("pointIcon", pointIcon_);
    bind.Field("txtSkillInfoDes", txtSkillInfoDes);
    bind.Action("UpLevelUseSKillPoint", &SkillItem::UpLevelUseSKillPoint);
    bind.Action("BtnUP", &SkillItem::BtnUP);
}

void SkillItem::SetItem(std::shared_ptr<SkillInfo> info) {
    skillInfo = std::move(info);
    // Only the first skill sets the starting rank, so that the first drawing plays no rank-up.
    if (beforeRank < 0) beforeRank = skillInfo->Rank;
    RefreshItem();
}

void SkillItem::RefreshItem() {
    PlayerModule& player = *Client::Ins()->Player;
    isUnlock = !IsHeldBackByItsHero(skillInfo);
    imgIcon->SetSprite(player.SkillAtlas()->GetSprite(std::to_string(skillInfo->SkillData->ID)));
    imgIcon->SetGrey(!isUnlock);
    imgBG->SetSprite(player.EquipAtlas()->GetSprite("G" + std::to_string(skillInfo->Rank)));
    txtDes->SetText(Format("{0} Lv.{1}", skillInfo->SkillData->Name, skillInfo->Level));
    if (IsCanDetail) return RefreshButtons();
    // The exchange stores the new rank and returns the old one: a rise from 2 to 3 compares 2 < 3
    // and animates, and the next refresh compares 3 < 3 and does not.
    if (std::exchange(beforeRank, skillInfo->Rank) < skillInfo->Rank) {
        imgBG->GetNode()->SetScale(kRankUpScale);
        Tween::Scale(imgBG->GetNode(), 1, kRankUpSeconds);
    }
}

void SkillItem::RefreshButtons() {
    const int id = skillInfo->SkillData->ID;
    const bool isTop = Skills().IsSkillTopLevel(id);
    if (isTop) {
        txtBtn->SetText(T("SKILLITEM_REFRESHITEM_2"));
    } else if (!isUnlock) {
        txtBtn->SetText(T("SKILLITEM_REFRESHITEM_5", skillInfo->SkillData->UnlockLevel));
    } else {
        const char* key = Skills().IsCanUpSkillRank(id) ? "SKILLITEM_REFRESHITEM" : "SKILLITEM_REFRESHITEM_1";
        txtBtn->SetText(T(key, PointsForNextLevel(*skillInfo)));
    }
    pointIcon_->SetActive(isUnlock && !isTop);
    for (Button* button : {btn, offerButton_}) UIGrey::SetBtnDisableGrey(button, isUnlock);
}

void SkillItem::OnPointerDown(const PointerEvent& /*event*/) {
    if (IsCanDetail && skillInfo) press_ = StartRoutine(ShowDetailsLater());
}

Routine SkillItem::ShowDetailsLater() {
    // Stopping press_ during this wait, as an early release does, keeps the panel closed.
    co_await Seconds(kLongPressSeconds);
    std::string details = skillInfo->InfoDetail();
    if (details.ends_with('\n')) details.pop_back();
    txtSkillInfoDes->SetText(details);
    txtSkillInfoDes->GetNode()->Parent()->SetActive(true);
}

void SkillItem::HideDetails() {
    press_.Stop();
    // Cells without details come through here too, on release or disabling, and have not bound
    // this ref.
    if (txtSkillInfoDes) txtSkillInfoDes->GetNode()->Parent()->SetActive(false);
}

void SkillItem::UpLevelUseSKillPoint() {
    const int id = skillInfo->SkillData->ID;
    if (Skills().IsSkillTopLevel(id)) return CommonTip::Show(T("UPSKILLDIALOG_REFRESHITEM_7"));
    const bool isGift = Client::Ins()->Guide->IsGuiding();
    // While guiding, the raise is free and UseSkillPoint is not called; otherwise a refusal ends
    // here, before anything is raised.
    if (!isGift && !Client::Ins()->Player->UseSkillPoint(PointsForNextLevel(*skillInfo))) return;
    // Asked before the raise, because the toast below needs the answer as it stood. The level gain
    // follows a rank-up as well, so the 5 points buy both.
    const bool ranksUp = !isGift && Skills().IsCanUpSkillRank(id);
    if (ranksUp) Skills().UpSkillRank(id);
    Skills().UpSkillLevel(id, isGift ? SkillModule::ADS_UP_LEVEL : SkillModule::SKILL_UP_LEVEL);
    CommonTip::Show(T(ranksUp ? "UPSKILLDIALOG_REFRESHITEM_4" : "UPSKILLDIALOG_REFRESHITEM"));
    AudioManager::PlaySfx("Audio/levelup");
    RefreshItem();
}

void SkillItem::BtnUP() {
    if (!isUnlock) return;
    if (Skills().IsSkillTopLevel(skillInfo->SkillData->ID)) return CommonTip::Show(T("UPSKILLDIALOG_REFRESHITEM_7"));
    // The dialog runs this at each redraw, the first one included, so the cell is held by a Ref
    // and tested in case it is gone.
    UpSkillDialog::Show(skillInfo, [self = Ref(this)] {
        if (self) self->RefreshItem();
    });
}

TWOFOLD_COMPONENT(SkillItem);

}  // namespace twofold
