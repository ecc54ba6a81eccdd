/*
 * Gives each sound of an audio source a mixer channel and keeps alive what that channel's voice
 * reads. Three threads meet here: the callers choose channels, SDL's thread mixes, and the reading
 * thread fills the streams of clips that stay in their files. The mixer is touched under SDL's
 * device lock once the device is open, and the list of streams under `streamsGuard_`; the two
 * locks are never held together. The channels have no lock, since neither of the other threads
 * touches them.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/core/Log.h"

namespace twofold {
namespace {

// At 44100 samples a second, one buffer lasts about 23 milliseconds.
constexpr int kBufferSamples = 1024;
constexpr int kMostCopiesOfClip = 3;
constexpr std::chrono::milliseconds kShortestRepeat{70};

// Set only once a device has opened, so it also tells the destructor whether there is anything to
// close.
AudioDevice* openDevice = nullptr;

// The loudspeaker's thread, which SDL calls for more samples.
void Mix(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->Mix(
        {reinterpret_cast<std::int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(std::int16_t)});
}

}  // namespace

// `source` is only compared by address. It stays set after a sound has run out, so whether the
// channel is free is asked of the mixer.
struct AudioDevice::Channel {
    int number = 0;
    const AudioSource* source = nullptr;
    std::shared_ptr<const AudioClip> clip;  // Keeps the samples that its voice reads,
    std::shared_ptr<AudioStream> stream;    // or what is read of them.
    std::chrono::steady_clock::time_point started;
};

bool AudioDevice::IsBusy(const Channel& channel) const {
    SDL_LockAudioDevice(device_);
    const bool playing = mixer_.IsPlaying(channel.number);
    SDL_UnlockAudioDevice(device_);
    return playing;
}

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
    wanted.userdata = &mixer_;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    channels_.resize(Mixer::kChannels);
    for (int number = 0; Channel & channel : channels_) channel.number = number++;
    openDevice = this;
    feeder_ = std::thread(&AudioDevice::ReadAhead, this);
    // SDL opens a device paused, so mixing begins only here, when the channels and the reading
    // thread are ready.
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (openDevice != this) return;
    // Closing the device first ends the calls to `Mix`, so no voice takes from a stream while the
    // rest is torn down.
    SDL_CloseAudioDevice(device_);
    {
        const std::lock_guard lock(streamsGuard_);
        // Set under the lock, so that the reading thread cannot miss it between its check and its
        // wait.
        closing_ = true;
    }
    streamsChanged_.notify_one();
    feeder_.join();
    openDevice = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Ins() {
    return openDevice;
}

void AudioDevice::Play(const AudioSource& source, std::shared_ptr<const AudioClip> clip, float volume, bool loops) {
    const auto now = std::chrono::steady_clock::now();
    if (!loops && IsCrowded(*clip, now)) return;
    // One-shots leave the first channel alone, so that music can start in the thick of a fight.
    const auto channel = std::ranges::find_if_not(channels_.begin() + (loops ? 0 : 1), channels_.end(),
                                                  [this](const Channel& channel) { return IsBusy(channel); });
    // With no free channel the new sound is left out; none that plays is cut off.
    if (channel == channels_.end()) return;

    std::shared_ptr<AudioStream> stream;
    if (clip->StaysInFile()) {
        stream = std::make_shared<AudioStream>(clip->Location(), clip->Offset(), clip->Length(), loops);
        // Reading starts before the voice does; until the first samples arrive the stream yields
        // silence.
        Feed(channel->stream, stream);
    } else if (channel->stream) {
        Feed(channel->stream, nullptr);
    }
    SDL_LockAudioDevice(device_);
    mixer_.Play(channel->number, clip->Samples(), stream.get(), volume, loops);
    SDL_UnlockAudioDevice(device_);
    // The old stream and clip are let go only now, when the voice no longer points at them.
    channel->stream = std::move(stream);
    channel->source = &source;
    channel->clip = std::move(clip);
    channel->started = now;
}

void AudioDevice::SetVolume(const AudioSource& source, float volume) {
    SDL_LockAudioDevice(device_);
    for (const Channel& channel : channels_) {
        // This may also match a channel whose sound has ended, which does no harm, as `Play` sets
        // the volume anew.
        if (channel.source == &source) mixer_.SetVolume(channel.number, volume);
    }
    SDL_UnlockAudioDevice(device_);
}

void AudioDevice::Stop(const AudioSource& source) {
    for (Channel& channel : channels_) {
        if (channel.source != &source) continue;
        SDL_LockAudioDevice(device_);
        // The voice is silenced before its clip and stream are released, since it holds only bare
        // pointers to them.
        mixer_.Stop(channel.number);
        SDL_UnlockAudioDevice(device_);
        channel.source = nullptr;
        channel.clip.reset();
        if (channel.stream) Feed(channel.stream, nullptr);
        channel.stream.reset();
    }
}

int AudioDevice::SoundsPlaying(const AudioSource& source) const {
    return static_cast<int>(std::ranges::count_if(
        channels_, [&](const Channel& channel) { return channel.source == &source && IsBusy(channel); }));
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
        // A change made while the lock was open woke nobody, so the new list is read at once.
        if (streams_ != streams) continue;
        if (streams_.empty()) {
            streamsChanged_.wait(lock, [&] { return closing_ || !streams_.empty(); });
        } else {
            // A full stream of 65536 samples lasts about 1.49 seconds, more than fourteen of these
            // rounds.
            streamsChanged_.wait_for(lock, kRound, [&] { return closing_ || streams_ != streams; });
        }
    }
}

bool AudioDevice::IsCrowded(const AudioClip& clip, std::chrono::steady_clock::time_point now) const {
    int copies = 0;
    for (const Channel& channel : channels_) {
        if (channel.clip.get() != &clip || !IsBusy(channel)) continue;
        // One copy begun 50 milliseconds ago is enough to refuse another; older ones refuse it
        // only at the third. Loops of the same clip count too.
        if (now - channel.started < kShortestRepeat || ++copies == kMostCopiesOfClip) return true;
    }
    return false;
}

}  // namespace twofold
