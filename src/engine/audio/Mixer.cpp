/*
 * Sums the playing voices, one for each channel, into the buffer that the loudspeaker asks for. A
 * voice reads either samples in memory or a stream, and stops itself when these run out. Nothing
 * here locks, so callers must keep changes from overlapping with `Mix`.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioStream.h"

namespace twofold {
namespace {

// SDL's full volume is 128, so 0.5 becomes 64.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * SDL_MIX_MAXVOLUME));
}

// Adds `from` to `into` at `volume`, holding each sum within the range of a sample.
void Add(std::int16_t* into, const std::int16_t* from, size_t count, int volume) {
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(into), reinterpret_cast<const Uint8*>(from), AUDIO_S16SYS,
                       static_cast<Uint32>(count * sizeof(std::int16_t)), volume);
}

}  // namespace

void Mixer::Play(int channel, std::span<const std::int16_t> samples, AudioStream* stream, float volume, bool loops) {
    // The voice owns neither samples nor stream; the caller keeps them alive until it is stopped
    // or replaced.
    voices_[channel] = {stream, samples, 0, loops, true, MixerVolume(volume)};
}

void Mixer::SetVolume(int channel, float volume) {
    voices_[channel].volume = MixerVolume(volume);
}

void Mixer::Stop(int channel) {
    voices_[channel] = {};
}

void Mixer::Mix(std::span<std::int16_t> out) {
    // Voices are added to what is there, so the buffer must start silent.
    std::ranges::fill(out, 0);
    for (Voice& voice : voices_) {
        if (!voice.playing) continue;
        if (voice.stream) {
            MixStream(voice, out);
        } else {
            MixSamples(voice, out);
        }
    }
}

// What has not been read in time is left silent, and the clip goes on from where it is.
void Mixer::MixStream(Voice& voice, std::span<std::int16_t> out) {
    constexpr size_t kPart = 1024;
    std::array<std::int16_t, kPart> taken;
    for (size_t done = 0; done < out.size();) {
        const size_t count = voice.stream->Take(taken.data(), std::min(out.size() - done, taken.size()));
        if (count == 0) break;
        Add(out.data() + done, taken.data(), count, voice.volume);
        done += count;
    }
    // An empty take alone does not end the voice, as the file may merely be late.
    if (voice.stream->Drained()) voice.playing = false;
}

void Mixer::MixSamples(Voice& voice, std::span<std::int16_t> out) {
    for (size_t done = 0; voice.playing && done < out.size();) {
        // A looping clip of 700 samples fills a buffer of 1024 with 700, then 324 from its start.
        const size_t count = std::min(out.size() - done, voice.samples.size() - voice.next);
        Add(out.data() + done, voice.samples.data() + voice.next, count, voice.volume);
        done += count;
        voice.next += count;
        if (voice.next < voice.samples.size()) continue;
        voice.next = 0;
        // An empty clip must not loop, or this would never advance.
        voice.playing = voice.loops && !voice.samples.empty();
    }
}

}  // namespace twofold
