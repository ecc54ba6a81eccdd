#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace twofold {

class AudioClip;
class AudioSource;

// The audio source on its node, with a volume that is kept in the preferences.
class AudioPlayer : public Component {
public:
    void Bind(Binder& bind) override;

    float Vol() const { return vol_; }
    void SetVol(float vol);
    // Silences the source for a while, leaving the player's setting alone.
    void SetMuted(bool muted);
    AudioSource* Source() const;

    // A looping source changes to the sound; any other plays it once, on top of what it is playing.
    void Play(const std::string& path);
    void Play(const std::shared_ptr<const AudioClip>& clip);

    std::string saveKey = "Vol";
    float defalutVol = 1;

private:
    void OnCreate() override;
    void ApplyVolume();

    float vol_ = 0;
    bool muted_ = false;
};

}  // namespace twofold
