#include "screens/dialogs/kit/RewardVideo.h"

#include <utility>

#include "client/core/Client.h"
#include "client/guide/GuideModule.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Component.h"

namespace twofold {

void RewardVideo::Play(Grant grant) {
    if (std::exchange(playing_, true)) return;
    Client::Ins()->Player->ShowVideo([this, owner = Ref<Component>(&owner_), grant = std::move(grant)](bool watched) {
        if (!owner) return;
        playing_ = false;
        if (watched && owner->IsLive()) grant();
    });
}

void RewardVideo::PlayUnlessGuiding(Grant grant) {
    if (!Client::Ins()->Guide->IsGuiding()) return Play(std::move(grant));
    if (!playing_) grant();
}

}  // namespace twofold
