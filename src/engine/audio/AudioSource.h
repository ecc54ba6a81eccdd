#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace twofold {

// Plays one clip of its own, once or in a loop, and any number of one-shots on top, all at one volume. It falls silent
// when it is switched off, and is silent anyway while no `AudioDevice` is open.
class AudioSource : public Component {
public:
    void Bind(Binder& bind) override;

    float Volume() const { return volume_; }
    // From 0 to 1; it also changes what is already playing.
    void SetVolume(float volume);
    bool Loops() const { return loops_; }
    // Holds from the next `Play`.
    void SetLoops(bool loops) { loops_ = loops; }
    const AudioClipPtr& Clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }

    // Stops whatever plays and starts the clip from its beginning.
    void Play();
    void PlayOnce(AudioClipPtr clip);
    void Stop();
    // Whether anything of this source can be heard, so always false without a device.
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }
    void Start(AudioClipPtr clip, bool loops);

    AudioClipPtr clip_;
    float volume_ = 1;
    bool loops_ = false;
};

}  // namespace twofold
