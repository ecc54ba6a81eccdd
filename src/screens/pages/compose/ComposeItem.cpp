/*
 * Runs a hero card from its growth into a cell, through drags and flights, to its return to the
 * pool. State steers it: None while growing, IsCanCompose when ready, IsDraging under the pointer
 * and IsComposing while it shrinks away. Lifting changes the card's parent but not originParent,
 * so the end of a drag can always put it back. As the object is used again, DeSpawn and Init
 * between them reset what the last use left behind.
 */
#include "screens/pages/compose/ComposeItem.h"

#include "battle/GameManager.h"
#include "client/core/Client.h"
#include "client/core/Utility.h"
#include "client/game/HeroInfo.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/util/Atlas.h"
#include "foundation/util/Pool.h"
#include "screens/pages/compose/ComposePage.h"

namespace twofold {

// A drag that OnBeginDrag refused leaves State unchanged, so dropping such a card yields null
// here.
ComposeItem* ComposeItem::CarriedBy(const PointerEvent& event) {
    ComposeItem* card = event.dragged ? event.dragged->GetComponent<ComposeItem>() : nullptr;
    return card && card->State == ComposeItemState::IsDraging ? card : nullptr;
}

void ComposeItem::Bind(Binder& bind) {
    bind.Field("txtLevel", txtLevel);
    bind.Field("txtName", txtName);
    bind.Field("imgHeroIcon", imgHeroIcon);
    bind.Field("CanvasGroup", CanvasGroup);
    bind.Field("match", match_);
    bind.Required("tinted", tinted_);
    bind.Each("tier", [this](Binder& entry) {
        Tier& tier = tiers_.emplace_back();
        entry.Required("level", tier.level);
        entry.Required("color", tier.color);
    });
}

void ComposeItem::Init(std::shared_ptr<twofold::HeroInfo> info, Node* cell) {
    HeroInfo = std::move(info);
    PlaceIn(cell);
    // The last use may have ended in DeSpawnDoScale, which turned touches off.
    SetCatchesTouches(true);
    ShowAsMatch(false);
    ShowHero();

    GetNode()->SetScale(0);
    twSpawnDoScale = Tween::Scale(GetNode(), 1, DOSCALE_TIME).SetEase(Ease::OutBack).OnComplete([this] {
        // Only a card still in None becomes ready, so a state set during the growth is not
        // overwritten.
        if (State == ComposeItemState::None) State = ComposeItemState::IsCanCompose;
    });
}

int ComposeItem::Level() const {
    return HeroInfo->Data->Lv;
}

void ComposeItem::ShowHero() {
    txtLevel->SetText(std::to_string(Level()));
    txtName->SetText(HeroInfo->Data->Name);
    imgHeroIcon->SetSprite(Client::Ins()->Player->HeroAtlas()->GetSprite(std::to_string(HeroInfo->HeroInfoID())));
    Color color;
    // The last tier that fits wins, so the tiers must be bound in rising order of level. With
    // tiers at 1, 5 and 10, a level 7 card gets the colour of 5.
    for (const Tier& tier : tiers_) {
        if (tier.level <= Level()) color = tier.color;
    }
    // Each part keeps its own transparency and takes on only the tier's red, green and blue.
    for (Graphic* part : tinted_) part->SetColor({color.r, color.g, color.b, part->Alpha()});
}

void ComposeItem::PlaceIn(Node* cell) {
    originParent = cell;
    GetNode()->SetParent(cell);
    GetNode()->SetAnchoredPosition({});
}

void ComposeItem::Lift() {
    GetNode()->SetParentKeepingPosition(ComposePage::Ins()->trsDragItemParent);
}

void ComposeItem::FlyTo(const ComposeItem& other, float seconds, std::function<void()> onArrival) {
    Lift();
    twAutoCompose = Tween::Move(GetNode(), other.GetNode()->Position(), seconds).OnComplete(std::move(onArrival));
}

void ComposeItem::DeSpawnDoScale() {
    // The growth or flight is stopped first, so that no older tween works against the shrinking or
    // runs its completion later.
    KillTweens();
    State = ComposeItemState::IsComposing;
    SetCatchesTouches(false);
    ShowAsMatch(false);
    twDeSpawnDoScale = Tween::Scale(GetNode(), 0, DOSCALE_TIME).OnComplete([this] { DeSpawn(); });
}

void ComposeItem::DeSpawn() {
    // A node that is already inactive is not handed to the pool again.
    if (GetNode()->IsActive()) GameManager::Ins()->UIPool->Despawn(GetNode());
    KillTweens();
    // The next Init relies on None, as its growth makes only such a card ready.
    State = ComposeItemState::None;
    originParent = nullptr;
    grabbed_ = false;
}

void ComposeItem::OnDisable() {
    grabbed_ = false;
}

void ComposeItem::KillTweens() {
    for (const Tween& tween : {twSpawnDoScale, twDeSpawnDoScale, twAutoCompose}) tween.Kill();
}

void ComposeItem::SetCatchesTouches(bool catches) {
    CanvasGroup->SetBlocksTouches(catches);
}

void ComposeItem::ShowAsMatch(bool isMatch) {
    match_->SetActive(isMatch);
}

// Only a card that stands ready is taken up: not one that is still scaling in or being merged, and none while the
// drag lock lasts.
void ComposeItem::OnBeginDrag(const PointerEvent& /*event*/) {
    ComposePage& page = *ComposePage::Ins();
    if (page.IsDragLocked() || State != ComposeItemState::IsCanCompose) return;
    grabbed_ = true;
    State = ComposeItemState::IsDraging;
    // The cell has to be noted before Lift, which gives the node another parent.
    originParent = GetNode()->Parent();
    Lift();
    page.SetCarried(this);
}

void ComposeItem::OnDrag(const PointerEvent& event) {
    if (!grabbed_ || ComposePage::Ins()->IsDragLocked() || State != ComposeItemState::IsDraging) return;
    GetNode()->SetPosition(Utility::Ins()->UICamera()->ScreenToWorld(event.position));
}

void ComposeItem::OnEndDrag(const PointerEvent& /*event*/) {
    grabbed_ = false;
    // A drop that moved the card has changed originParent, so PlaceIn lays it in the new cell, and
    // otherwise in the old one. A card that has left IsDraging, say for a merge, is not moved.
    if (State == ComposeItemState::IsDraging) {
        State = ComposeItemState::IsCanCompose;
        PlaceIn(originParent);
    }
    // The page is told even when this card's drag was refused, and it may be gone by the time the
    // drag ends.
    if (ComposePage* page = ComposePage::Ins()) page->SetCarried(nullptr);
}

TWOFOLD_COMPONENT(ComposeItem);

}  // namespace twofold
