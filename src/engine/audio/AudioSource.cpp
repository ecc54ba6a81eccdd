/*
 * Passes a component's sound calls on to the open audio device, which finds the source's channels
 * by its address; without a device they change only the settings kept here.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Binder.h"

namespace twofold {

TWOFOLD_COMPONENT(AudioSource);

void AudioSource::Bind(Binder& bind) {
    bind.Field("clip", clip_);
    bind.Field("loop", loops_);
    // Goes through the setter so that a value from the template is clamped too.
    if (bind.Field("volume", volume_)) SetVolume(volume_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    if (AudioDevice* device = AudioDevice::Ins()) device->SetVolume(*this, volume_);
}

void AudioSource::Play() {
    // This also ends one-shots still sounding from this source.
    Stop();
    Start(clip_, loops_);
}

void AudioSource::PlayOnce(AudioClipPtr clip) {
    Start(std::move(clip), false);
}

void AudioSource::Stop() {
    if (AudioDevice* device = AudioDevice::Ins()) device->Stop(*this);
}

bool AudioSource::IsPlaying() const {
    const AudioDevice* device = AudioDevice::Ins();
    return device && device->SoundsPlaying(*this) > 0;
}

void AudioSource::Start(AudioClipPtr clip, bool loops) {
    AudioDevice* device = AudioDevice::Ins();
    if (device && clip && IsLive()) device->Play(*this, std::move(clip), volume_, loops);
}

}  // namespace twofold
