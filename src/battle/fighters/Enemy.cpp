/*
 * Builds a monster from the pooled template that its hero ID selects, gives it its attributes and
 * lists it in Enemies until it is destroyed or the list is emptied.
 */
#include "battle/fighters/Enemy.h"

#include <fmt/format.h>

#include "battle/GameManager.h"
#include "battle/fighters/Character.h"
#include "client/game/HeroInfo.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "foundation/resources/UResources.h"
#include "foundation/util/Pool.h"

namespace twofold {

TWOFOLD_COMPONENT(Enemy);

Enemy* Enemy::CreateEnemy(const std::shared_ptr<HeroInfo>& heroInfo) {
    const auto model = UResources::Load<Template>(fmt::format("Enemies/Enemy{}", heroInfo->HeroID()));
    // Nothing has been spawned or listed yet, so a missing template leaves no trace.
    if (!model) return nullptr;
    Enemy* enemy = GameManager::Ins()->HerosPool->Spawn(model)->GetComponent<Enemy>();
    enemy->c->ApplyAttr(heroInfo, true);
    Enemies.emplace_back(enemy);
    return enemy;
}

void Enemy::OnDestroy() {
    // Entries whose enemy is already gone are dropped along with this one.
    std::erase_if(Enemies, [this](const Ref<Enemy>& enemy) { return !enemy || enemy == this; });
}

}  // namespace twofold
