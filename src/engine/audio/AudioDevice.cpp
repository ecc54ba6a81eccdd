#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Log.h"

namespace twofold {
namespace {

constexpr int kChannels = 24;
constexpr int kBufferSamples = 1024;
constexpr int kMostCopiesOfClip = 3;
constexpr std::chrono::milliseconds kShortestRepeat{70};

AudioDevice* openDevice = nullptr;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * SDL_MIX_MAXVOLUME));
}

// What the loudspeaker's thread reads. It adds up the channels that play, each at its volume.
struct Voice {
    // Or else the samples in memory.
    AudioStream* stream = nullptr;
    const int16_t* samples = nullptr;
    size_t length = 0;
    size_t next = 0;
    bool loops = false;
    bool playing = false;
    int volume = SDL_MIX_MAXVOLUME;
};

std::array<Voice, kChannels> voices;

// What has not been read in time is left silent, and the clip goes on from where it is.
void MixStream(Voice& voice, Uint8* stream, size_t wanted) {
    std::array<int16_t, kBufferSamples> taken;
    for (size_t done = 0; done < wanted;) {
        const size_t count = voice.stream->Take(taken.data(), std::min(wanted - done, taken.size()));
        if (count == 0) break;
        SDL_MixAudioFormat(stream + done * sizeof(int16_t), reinterpret_cast<const Uint8*>(taken.data()), AUDIO_S16SYS,
                           static_cast<Uint32>(count * sizeof(int16_t)), voice.volume);
        done += count;
    }
    if (voice.stream->Drained()) voice.playing = false;
}

void Mix(void*, Uint8* stream, int bytes) {
    std::memset(stream, 0, static_cast<size_t>(bytes));
    const size_t wanted = static_cast<size_t>(bytes) / sizeof(int16_t);
    for (Voice& voice : voices) {
        if (voice.playing && voice.stream) MixStream(voice, stream, wanted);
        for (size_t done = 0; voice.playing && !voice.stream && done < wanted;) {
            const size_t count = std::min(wanted - done, voice.length - voice.next);
            SDL_MixAudioFormat(stream + done * sizeof(int16_t),
                               reinterpret_cast<const Uint8*>(voice.samples + voice.next), AUDIO_S16SYS,
                               static_cast<Uint32>(count * sizeof(int16_t)), voice.volume);
            done += count;
            voice.next += count;
            if (voice.next < voice.length) continue;
            voice.next = 0;
            voice.playing = voice.loops && voice.length > 0;
        }
    }
}

}  // namespace

struct AudioDevice::Channel {
    int number = 0;
    const AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> clip;  // Keeps the samples that its voice reads,
    std::shared_ptr<AudioStream> stream;    // or what is read of them.
    std::chrono::steady_clock::time_point started;

    bool IsBusy() const {
        SDL_LockAudioDevice(openDevice->device_);
        const bool playing = voices[number].playing;
        SDL_UnlockAudioDevice(openDevice->device_);
        return playing;
    }
};

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return;
    }
    // No change of format is allowed, so the mixer reads the clips' samples as they are.
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = Mix;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    voices = {};
    channels_.resize(kChannels);
    for (int number = 0; Channel & channel : channels_) channel.number = number++;
    openDevice = this;
    feeder_ = std::thread(&AudioDevice::ReadAhead, this);
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (openDevice != this) return;
    SDL_CloseAudioDevice(device_);
    {
        const std::lock_guard lock(streamsGuard_);
        closing_ = true;
    }
    streamsChanged_.notify_one();
    feeder_.join();
    openDevice = nullptr;
    voices = {};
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

    std::shared_ptr<AudioStream> stream;
    if (clip->StaysInFile()) {
        stream = std::make_shared<AudioStream>(clip->Location(), clip->Offset(), clip->Length(), loops);
        Feed(channel->stream, stream);
    } else if (channel->stream) {
        Feed(channel->stream, nullptr);
    }
    const std::vector<int16_t>& samples = clip->Samples();
    SDL_LockAudioDevice(device_);
    voices[channel->number] = {stream.get(), samples.data(), samples.size(), 0, loops, true, MixerVolume(volume)};
    SDL_UnlockAudioDevice(device_);
    channel->stream = std::move(stream);
    channel->source = &source;
    channel->clip = std::move(clip);
    channel->started = now;
}

void AudioDevice::SetVolume(const AudioSource& source, float volume) {
    SDL_LockAudioDevice(device_);
    for (const Channel& channel : channels_) {
        if (channel.source == &source) voices[channel.number].volume = MixerVolume(volume);
    }
    SDL_UnlockAudioDevice(device_);
}

void AudioDevice::Stop(const AudioSource& source) {
    for (Channel& channel : channels_) {
        if (channel.source != &source) continue;
        SDL_LockAudioDevice(device_);
        voices[channel.number].playing = false;
        voices[channel.number].stream = nullptr;
        SDL_UnlockAudioDevice(device_);
        channel.source = nullptr;
        channel.clip.reset();
        if (channel.stream) Feed(channel.stream, nullptr);
        channel.stream.reset();
    }
}

int AudioDevice::SoundsPlaying(const AudioSource& source) const {
    return static_cast<int>(std::ranges::count_if(
        channels_, [&](const Channel& channel) { return channel.source == &source && channel.IsBusy(); }));
}

void AudioDevice::Feed(const std::shared_ptr<AudioStream>& old, std::shared_ptr<AudioStream> stream) {
    {
        const std::lock_guard lock(streamsGuard_);
        if (old) std::erase(streams_, old);
        if (stream) streams_.push_back(std::move(stream));
    }
    streamsChanged_.notify_one();
}

void AudioDevice::ReadAhead() {
    // Often enough that a stream never runs dry, which holds well over a second.
    constexpr std::chrono::milliseconds kRound{100};
    std::unique_lock lock(streamsGuard_);
    while (!closing_) {
        // The files are read without the lock, so that starting and stopping never waits for the disk.
        const std::vector<std::shared_ptr<AudioStream>> streams = streams_;
        lock.unlock();
        for (const auto& stream : streams) stream->Fill();
        lock.lock();
        if (streams_ != streams) continue;
        if (streams_.empty()) {
            streamsChanged_.wait(lock, [&] { return closing_ || !streams_.empty(); });
        } else {
            streamsChanged_.wait_for(lock, kRound, [&] { return closing_ || streams_ != streams; });
        }
    }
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
