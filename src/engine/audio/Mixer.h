#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace twofold {

class AudioStream;

// The channels that the loudspeaker's thread adds up: each plays the samples of a clip in memory or what a stream has
// read of one, at a volume of its own, once or in a loop. It holds no lock of its own: its owner keeps the
// loudspeaker's thread out while it starts, changes or stops a channel, and keeps what a channel reads alive while it
// plays.
class Mixer {
public:
    static constexpr int kChannels = 24;

    // Starts `channel` over with `samples`, or with what `stream` gives when that is not null; a stream loops by
    // itself. The volume goes from 0 to 1.
    void Play(int channel, std::span<const std::int16_t> samples, AudioStream* stream, float volume, bool loops);
    void SetVolume(int channel, float volume);
    void Stop(int channel);
    bool IsPlaying(int channel) const { return voices_[channel].playing; }

    // Fills `out` with the next samples of every channel that plays, each at its volume, added up and held within the
    // range of a sample. A clip that ends leaves the rest silent, and one that loops goes on from its start.
    void Mix(std::span<std::int16_t> out);

private:
    struct Voice {
        AudioStream* stream = nullptr;
        std::span<const std::int16_t> samples;
        size_t next = 0;
        bool loops = false;
        bool playing = false;
        int volume = 0;
    };

    static void MixStream(Voice& voice, std::span<std::int16_t> out);
    static void MixSamples(Voice& voice, std::span<std::int16_t> out);

    std::array<Voice, kChannels> voices_{};
};

}  // namespace twofold
