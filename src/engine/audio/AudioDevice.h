#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/Mixer.h"

namespace twofold {

class AudioClip;
class AudioSource;
class AudioStream;

// The loudspeaker and its mixer channels, open for as long as this object lives. The program's entry point owns it;
// without one (a tool, a test, a machine with no sound card) audio sources are silent. A thread of its own reads
// the clips that stay in their files a little ahead of the loudspeaker.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Null unless a device is open.
    static AudioDevice* Ins();

    // Leaves a one-shot out when the same clip has only just begun or already sounds several times over: five blows
    // in one frame should not be five times as loud.
    void Play(const AudioSource& source, std::shared_ptr<const AudioClip> clip, float volume, bool loops);
    void SetVolume(const AudioSource& source, float volume);
    void Stop(const AudioSource& source);
    int SoundsPlaying(const AudioSource& source) const;

private:
    struct Channel;

    bool IsBusy(const Channel& channel) const;
    bool IsCrowded(const AudioClip& clip, std::chrono::steady_clock::time_point now) const;
    // Stops reading `old` and starts reading `stream`; either may be null.
    void Feed(const std::shared_ptr<AudioStream>& old, std::shared_ptr<AudioStream> stream);
    // The reading thread.
    void ReadAhead();

    std::vector<Channel> channels_;
    // Read by the loudspeaker's thread, so changed only under SDL's lock of the device.
    Mixer mixer_;
    std::uint32_t device_ = 0;

    std::mutex streamsGuard_;
    std::condition_variable streamsChanged_;
    std::vector<std::shared_ptr<AudioStream>> streams_;
    bool closing_ = false;
    std::thread feeder_;
};

}  // namespace twofold
