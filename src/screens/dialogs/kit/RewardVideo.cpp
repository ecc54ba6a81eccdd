/*
 * Runs a reward once its video has been watched. The public methods lead to Play, except that a
 * tutorial grants directly.
 */
#include "screens/dialogs/kit/RewardVideo.h"

#include <utility>

#include "client/core/Client.h"
#include "client/guide/GuideModule.h"
#include "client/player/PlayerModule.h"
#include "engine/scene/Component.h"
#include "services/analytics/StatEvent.h"

namespace twofold {

namespace {

bool IsAwaitingVideo() {
    return Client::Ins()->Player->IsAwaitingVideo();
}

}  // namespace

void RewardVideo::Play(Grant grant) {
    Client::Ins()->Player->ShowVideo([owner = Ref<Component>(&owner_), grant = std::move(grant)](bool watched) {
        // The Ref is tested before IsLive, as the owner may be gone when the answer comes.
        if (watched && owner && owner->IsLive()) grant();
    });
}

void RewardVideo::PlayUnlessGuiding(Grant grant) {
    if (!Client::Ins()->Guide->IsGuiding()) return Play(std::move(grant));
    if (!IsAwaitingVideo()) grant();
}

void RewardVideo::PlayReported(const StatEvent& event, const std::string& stem, Grant grant) {
    if (IsAwaitingVideo()) return;
    event.Trigger(stem + "-点击", 1);
    // event is captured by reference and must outlive the video; stem is copied.
    Play([&event, stem, grant = std::move(grant)] {
        event.Trigger(stem + "-看完", 1);
        grant();
    });
}

}  // namespace twofold
