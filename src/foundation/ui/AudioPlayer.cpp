#include "foundation/ui/AudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Binder.h"
#include "engine/storage/Preferences.h"
#include "foundation/resources/UResources.h"

namespace twofold {

void AudioPlayer::Bind(Binder& bind) {
    bind.Field("saveKey", saveKey);
    bind.Field("defalutVol", defalutVol);
    if (!Source()) bind.Fail("AudioPlayer needs an AudioSource on its node");
}

void AudioPlayer::SetVol(float vol) {
    vol_ = vol;
    ApplyVolume();
    Preferences::SetFloat(saveKey, vol);
}

void AudioPlayer::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

AudioSource* AudioPlayer::Source() const {
    return GetComponent<AudioSource>();
}

void AudioPlayer::Play(const std::string& path) {
    // A silent player would play nothing of it, so it is not even loaded.
    if (vol_ <= 0) return;
    Play(UResources::Load<AudioClip>(path));
}

void AudioPlayer::Play(const AudioClipPtr& clip) {
    if (!clip || vol_ <= 0) return;
    if (!Source()->Loops()) return Source()->PlayOnce(clip);
    Source()->SetClip(clip);
    Source()->Play();
}

void AudioPlayer::OnCreate() {
    vol_ = Preferences::GetFloat(saveKey, defalutVol);
    ApplyVolume();
}

void AudioPlayer::ApplyVolume() {
    Source()->SetVolume(muted_ ? 0 : vol_);
}

TWOFOLD_COMPONENT(AudioPlayer);

}  // namespace twofold
