#include "foundation/ui/AudioManager.h"

#include "engine/core/Random.h"
#include "engine/scene/Binder.h"

namespace twofold {

void AudioManager::PlaySfx(const std::string& path) {
    if (Ins()) Ins()->SfxPlayer->Play(path);
}

void AudioManager::Bind(Binder& bind) {
    bind.Field("MusicPlayer", MusicPlayer);
    bind.Field("SfxPlayer", SfxPlayer);
    bind.Field("VoicePlayer", VoicePlayer);
    bind.Field("MusicList", MusicList);
}

void AudioManager::PlayRandomMusic() {
    if (MusicList.empty()) return;
    MusicPlayer->Play(MusicList[Random::Cosmetic().Range(0, static_cast<int>(MusicList.size()))]);
}

void AudioManager::VideoPlayStart() {
    musicIsOn = MusicPlayer->Vol() >= 1;
    if (musicIsOn) MusicPlayer->SetMuted(true);
}

void AudioManager::VideoPlayCancel() {
    MusicPlayer->SetMuted(false);
    if (std::exchange(musicIsOn, false)) PlayRandomMusic();
}

TWOFOLD_COMPONENT(AudioManager);

}  // namespace twofold
