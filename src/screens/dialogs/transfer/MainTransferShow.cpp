/*
 * Displays one transfer path of a hero and can put that path into one of the hero's slots. Refresh
 * must come first: it chooses the path object that the other methods work on, either the hero's
 * own or a fresh one. Since the hero's own is shared, not copied, training it elsewhere changes
 * the object seen here, but the widgets follow only at the next Refresh.
 */
#include "screens/dialogs/transfer/MainTransferShow.h"

#include <algorithm>

#include "client/core/Client.h"
#include "client/game/HeroInfo.h"
#include "client/player/PlayerModule.h"
#include "client/transfer/TransferInfo.h"
#include "client/transfer/TransferModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/localization/Format.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/ui/UIGrey.h"
#include "foundation/util/Atlas.h"
#include "screens/dialogs/transfer/TransferAddListItem.h"

namespace twofold {
namespace {

using LocalizedUtil::T;

}  // namespace

void MainTransferShow::Bind(Binder& bind) {
    bind.Required("ProfessionTransferType", ProfessionTransferType);
    bind.Field("ProgressSlider", ProgressSlider);
    bind.Field("TransferIcon", TransferIcon);
    bind.Field("TransferTitle", TransferTitle);
    bind.Field("TransferDesc", TransferDesc);
    bind.Field("TransferLevel", TransferLevel);
    bind.Field("TransferExp", TransferExp);
    bind.Required("TransferPropItems", TransferPropItems);
    bind.Field("MainAddBtn", MainAddBtn);
    bind.Field("Frame", Frame);
}

void MainTransferShow::Refresh(std::shared_ptr<twofold::HeroInfo> hero) {
    HeroInfo = std::move(hero);
    // Starts from a fresh path, so a panel for a path not taken still has something to show; the
    // loop swaps in the hero's own if there is one.
    TransferInfo =
        Client::Ins()->Transfer->CreateTransferInfo(HeroInfo->Data->ProfessionType, ProfessionTransferType, 0);
    for (const auto& path : HeroInfo->transferInfos) {
        if (path && path->TransferType == ProfessionTransferType) TransferInfo = path;
    }
    // Grey covers a full path and one that must wait for the main path; a lack of badges does not
    // tint the button.
    UIGrey::SetImagesGrey(*MainAddBtn, TransferInfo->IsMaxLevel() || PathInTheWay());
    Frame->SetActive(IsTaken());
    InitPage();
}

bool MainTransferShow::IsTaken() const {
    // Compares pointers, not contents, so a fresh path never counts as taken, even if it equals
    // one the hero holds.
    return std::ranges::count(HeroInfo->transferInfos, TransferInfo) > 0;
}

const TransferInfo* MainTransferShow::PathInTheWay() const {
    const auto& main = HeroInfo->transferInfos.front();
    // With path 1 unfinished in slot 0, the panel of path 2 gets path 1 here, while the panel of
    // path 1 gets null. An empty slot 0 blocks neither.
    return main && main != TransferInfo && !main->IsMaxLevel() ? main.get() : nullptr;
}

void MainTransferShow::InitPage() {
    const twofold::TransferInfo& path = *TransferInfo;
    const TransferData* row = path.Data();
    // Without a data row the widgets keep what they showed before.
    if (!row) return;
    TransferIcon->SetSprite(Client::Ins()->Player->CommonAtlas()->GetSprite(row->Icon));
    TransferTitle->SetText(row->Title);
    TransferDesc->SetText(row->Desc);
    TransferLevel->SetText(Format("Lv.{0}", path.Level()));
    TransferExp->SetText(path.IsMaxLevel() ? T("TO_LV_10") : Format("{0}/{1}", path.tempExp(), path.ToNextLvExp()));
    // The range is set before the value, so the value is measured against this level's limit and
    // not the last one's.
    ProgressSlider->SetRange(0, static_cast<float>(path.ToNextLvExp()));
    ProgressSlider->SetValue(static_cast<float>(path.tempExp()));
    const std::vector<std::string> abilities = path.GetAbilityDesc();
    for (int i = 0; i < std::ssize(abilities); ++i) TransferPropItems.at(i)->Init(abilities[i], path.IsAttrUnlocked(i));
}

void MainTransferShow::SetHeroTransferInfo(int index, int transferIndex) {
    // The hero is missing until the first Refresh, and then there is no slot to fill.
    if (index != ProfessionTransferType || !HeroInfo) return;
    // Into its slot first, since the experience is saved with the hero.
    HeroInfo->transferInfos.at(static_cast<size_t>(transferIndex)) = TransferInfo;
    // Remembered because AddExp may raise the level, and only then do the hero's attributes need a
    // new calculation.
    const int levelBefore = TransferInfo->Level();
    TransferInfo->AddExp();
    if (TransferInfo->Level() != levelBefore) HeroInfo->CalcAttrAndAnnounce();
    AudioManager::PlaySfx("Audio/buy");
}

TWOFOLD_COMPONENT(MainTransferShow);

}  // namespace twofold
