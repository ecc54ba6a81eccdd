/*
 * Covers the page of a locked profession and opens it by rule or by video. Show picks the
 * profession and fills the cover, and progress events redraw the rule's text while the cover is
 * active. A tap tests the rule again: if it is met Unlock runs at once, and otherwise after a
 * video watched to the end. Unlock changes ComposeModule first, then has the page rebuilt, then
 * hands over the free hero.
 */
#include "screens/pages/compose/UnlockPanel.h"

#include <algorithm>

#include "battle/fighters/Hero.h"
#include "client/compose/ComposeModule.h"
#include "client/core/Client.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/ports/BattlePort.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/ui/AudioManager.h"
#include "foundation/util/Atlas.h"
#include "screens/pages/compose/ComposePage.h"
#include "services/analytics/StatEvent.h"

namespace twofold {
namespace {

// The map level must have passed this one: at 1012 the rule is not met yet, at 1013 it is.
constexpr int kArrowBossMap = 1012;

// Counts the heroes in Hero::HeroList at that level or above. For 3 heroes of level 12, levels 12,
// 13 and 15 are enough, but 12, 12 and 11 are not.
bool HasFighters(int count, int level) {
    return std::ranges::count_if(Hero::HeroList, [=](const Ref<Hero>& hero) { return hero->Info->Level >= level; }) >=
           count;
}

struct UnlockRule {
    ProfessionType type;
    bool (*isMet)();
    const char* metKey;
    const char* unmetKey;
};

// The strings are lookup keys for the localized text, so their spelling must stay as it is in the
// text table. A profession without an entry here can be unlocked by video alone.
constexpr UnlockRule kRules[] = {
    {ProfessionType::Arrow, [] { return Client::Ins()->Game->NowMapLevel() > kArrowBossMap; },
     "DEFEATING_THE_12TH_LEVEL_BOSS_TO_UNLOCK_DIRECTLY_HAS_EEN_COMPLETED",
     "OR_DEFEAT_LEVEL_12_BOSS_TO_UNLOCK_DIRECTLY"},
    {ProfessionType::Magic, [] { return HasFighters(/*count=*/1, /*level=*/10); },
     "HAVING_1_LEVEL_10_HERO_UNLOCKED_DIRECTLY_HAS_BEEN_COMPLETED", "OR_HAS_1_LEVEL_10_HERO_UNLOCKED_DIRECTLY"},
    {ProfessionType::Pastor, [] { return HasFighters(/*count=*/3, /*level=*/12); },
     "THREE_HEROES_HAVE_BEEN_UNLOCKED_WITH_A_MAXIMUM_LEVEL_OF_12",
     "OR_3_HEROES_CAN_BE_UNLOCKED_WITH_A_MAXIMUM_LEVEL_OF_12"},
    {ProfessionType::Knight, [] { return !Client::Ins()->Player->IsFirstLoginDay(); },
     "DAY_2_LOGIN_THE_GAME_TO_UNLOCK_DIRECTLY_HAS_BEEN_COMPLETED", "OR_OG_IN_THE_GAME_ON_DAY_2_AND_UNLOCK_IT_DIRECTLY"},
};

// Null for the Soldier.
const UnlockRule* RuleOf(ProfessionType type) {
    const auto rule = std::ranges::find(kRules, type, &UnlockRule::type);
    return rule != std::end(kRules) ? rule : nullptr;
}

// What may meet a rule while the cover is shown.
constexpr const ClientEvent* kProgressEvents[] = {&GameModule::HeroLevelUp, &GameModule::MapLevelUp,
                                                  &PlayerModule::EventOnTomorrow};

}  // namespace

void UnlockPanel::Bind(Binder& bind) {
    bind.Field("BuyIcon", BuyIcon);
    bind.Field("BuyDesc", BuyDesc);
    bind.Field("portrait", portrait_);
    bind.Field("heroName", heroName_);
    bind.Field("videoInAnyMode", videoInAnyMode_);
    bind.Action("BtnNoBuyUnlockHero", &UnlockPanel::BtnNoBuyUnlockHero);
}

void UnlockPanel::Show(ProfessionType type) {
    type_ = type;
    const Client& client = *Client::Ins();
    const bool locked = !client.Compose->IsHeroUnLock(type);
    GetNode()->SetActive(locked);
    if (!locked) return;
    const int firstHero = HeroData::IdOf(type, 1);
    portrait_->SetSprite(client.Player->HeroAtlas()->GetSprite(std::to_string(firstHero)));
    heroName_->SetText(client.Game->HeroDatas.At(firstHero).Name);
    // Needed even if the cover was already up, because a change from one locked profession to
    // another fires no progress event.
    ShowRule();
}

void UnlockPanel::OnEnable() {
    for (const ClientEvent* event : kProgressEvents) event->Register(this, &UnlockPanel::ShowRule);
}

void UnlockPanel::OnDisable() {
    for (const ClientEvent* event : kProgressEvents) event->Remove(this, &UnlockPanel::ShowRule);
}

void UnlockPanel::ShowRule() {
    const UnlockRule* rule = RuleOf(type_);
    if (!rule) return;
    const bool met = rule->isMet();
    BuyDesc->SetText(LocalizedUtil::T(met ? rule->metKey : rule->unmetKey));
    BuyIcon->SetActive(!met);
}

void UnlockPanel::BtnNoBuyUnlockHero() {
    const UnlockRule* rule = RuleOf(type_);
    // Asked afresh on the tap, so the outcome does not hang on how recently the text was drawn.
    if (rule && rule->isMet()) return Unlock(type_);
    BtnAdsUnlockHero();
}

void UnlockPanel::BtnAdsUnlockHero() {
    if (!videoInAnyMode_ && Client::Ins()->Battle().Mode() != GameMode::Normal) return;
    StatEvent::解锁英雄.Trigger("解锁英雄-点击", 1);
    // The cover may be gone, or may show another profession, by the time the video ends. Hence the
    // checked Ref and the type as it was at the tap.
    Client::Ins()->Player->ShowVideo([self = Ref(this), type = type_](bool watched) {
        if (!watched || !self) return;
        StatEvent::解锁英雄.Trigger("解锁英雄-看完", 1);
        self->Unlock(type);
    });
}

void UnlockPanel::Unlock(ProfessionType type) {
    ComposeModule& compose = *Client::Ins()->Compose;
    // When the module refuses, there is no sound, no rebuild and above all no free hero.
    if (!compose.HeroUnlock(type)) return;
    AudioManager::PlaySfx("Audio/levelup");
    // Comes before the hero is added, so the page is already rebuilt as unlocked. SpawnHeroItem
    // then adds the hero to the module and refreshes the page once more if this profession is
    // shown.
    unlocked.Emit();
    if (ComposePage* page = ComposePage::Ins()) {
        page->SpawnHeroItem(std::make_shared<HeroInfo>(compose.GetBuyHeroIdByProfession(type)));
    }
}

TWOFOLD_COMPONENT(UnlockPanel);

}  // namespace twofold
