/*
 * Builds a hero from the pooled template for its HeroInfoID, applies its attributes and lists it.
 * An attribute change applies the held Info again to the same fighter.
 */
#include "battle/fighters/Hero.h"

#include <fmt/format.h>

#include "battle/GameManager.h"
#include "battle/fighters/Character.h"
#include "client/game/HeroInfo.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "foundation/resources/UResources.h"
#include "foundation/util/Pool.h"

namespace twofold {

TWOFOLD_COMPONENT(Hero);

Hero* Hero::CreateHero(const std::shared_ptr<HeroInfo>& heroInfo) {
    const auto model = UResources::Load<Template>(fmt::format("Heros/Hero{}", heroInfo->HeroInfoID()));
    if (!model) return nullptr;
    Hero* hero = GameManager::Ins()->HerosPool->Spawn(model)->GetComponent<Hero>();
    hero->c->ApplyAttr(heroInfo, true);
    HeroList.emplace_back(hero);
    return hero;
}

void Hero::OnCreate() {
    CharacterCom::OnCreate();
    ownName_ = GetNode()->Name();
}

void Hero::OnHeroAttrChange(bool applyIntensity) {
    c->ApplyAttr(Info, applyIntensity);
}

void Hero::OnReset() {
    // HUDBar::Init picks the bar's colour by the node's name, so a name left over from the ladder
    // would give the next user of this node a rival's bar.
    GetNode()->SetName(ownName_);
}

}  // namespace twofold
