#include "screens/dialogs/kit/RewardVideo.h"

#include <utility>

#include "client/core/Client.h"
#include "client/guide/GuideModule.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Component.h"
#include "services/analytics/StatEvent.h"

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

void RewardVideo::PlayReported(const StatEvent& event, const std::string& stem, Grant grant) {
    if (playing_) return;
    event.Trigger(stem + "-点击", 1);
    Play([&event, stem, grant = std::move(grant)] {
        event.Trigger(stem + "-看完", 1);
        grant();
    });
}

}  // namespace twofold
