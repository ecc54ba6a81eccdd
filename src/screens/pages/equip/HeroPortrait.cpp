/*
 * Looks up a hero's sprite in the player module's hero atlas, under the decimal text of its
 * HeroInfoID.
 */
#include "screens/pages/equip/HeroPortrait.h"

#include "client/core/Client.h"
#include "client/game/HeroInfo.h"
#include "client/player/PlayerModule.h"
#include "foundation/util/Atlas.h"

namespace twofold {

SpritePtr HeroPortrait(const HeroInfo& hero) {
    return Client::Ins()->Player->HeroAtlas()->GetSprite(std::to_string(hero.HeroInfoID()));
}

}  // namespace twofold
