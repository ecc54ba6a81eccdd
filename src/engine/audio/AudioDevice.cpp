#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace twofold {
namespace {

constexpr int kChannels = 24;
constexpr int kBufferSamples = 1024;
constexpr int kMostCopiesOfClip = 3;
constexpr std::chrono::milliseconds kShortestRepeat{70};

AudioDevice* openDevice = nullptr;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

struct AudioDevice::Channel {
    int number = 0;
    const AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> clip;  // Keeps the samples that `chunk` points at.
    Mix_Chunk chunk{};
    std::chrono::steady_clock::time_point started;

    bool IsBusy() const { return Mix_Playing(number) != 0; }
};

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return;
    }
    // No change of format is allowed, so the mixer reads the clips' samples as they are.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    channels_.resize(Mix_AllocateChannels(kChannels));
    for (int number = 0; Channel & channel : channels_) channel.number = number++;
    openDevice = this;
}

AudioDevice::~AudioDevice() {
    if (openDevice != this) return;
    openDevice = nullptr;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Ins() {
    return openDevice;
}

void AudioDevice::Play(const AudioSource& source, std::shared_ptr<const AudioClip> clip, float volume, bool loops) {
    const auto now = std::chrono::steady_clock::now();
    if (!loops && IsCrowded(*clip, now)) return;
    // One-shots leave the first channel alone, so that music can start in the thick of a fight.
    const auto channel =
        std::ranges::find_if_not(channels_.begin() + (loops ? 0 : 1), channels_.end(), &Channel::IsBusy);
    if (channel == channels_.end()) return;

    const std::vector<int16_t>& samples = clip->Samples();
    channel->chunk.abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data()));
    channel->chunk.alen = static_cast<Uint32>(samples.size() * sizeof(int16_t));
    channel->chunk.volume = MIX_MAX_VOLUME;
    channel->source = &source;
    channel->clip = std::move(clip);
    channel->started = now;
    Mix_Volume(channel->number, MixerVolume(volume));
    Mix_PlayChannel(channel->number, &channel->chunk, loops ? -1 : 0);
}

void AudioDevice::SetVolume(const AudioSource& source, float volume) {
    for (const Channel& channel : channels_) {
        if (channel.source == &source) Mix_Volume(channel.number, MixerVolume(volume));
    }
}

void AudioDevice::Stop(const AudioSource& source) {
    for (Channel& channel : channels_) {
        if (channel.source != &source) continue;
        Mix_HaltChannel(channel.number);
        channel.source = nullptr;
        channel.clip.reset();
    }
}

int AudioDevice::SoundsPlaying(const AudioSource& source) const {
    return static_cast<int>(std::ranges::count_if(
        channels_, [&](const Channel& channel) { return channel.source == &source && channel.IsBusy(); }));
}

bool AudioDevice::IsCrowded(const AudioClip& clip, std::chrono::steady_clock::time_point now) const {
    int copies = 0;
    for (const Channel& channel : channels_) {
        if (channel.clip.get() != &clip || !channel.IsBusy()) continue;
        if (now - channel.started < kShortestRepeat || ++copies == kMostCopiesOfClip) return true;
    }
    return false;
}

}  // namespace twofold
