/*
 * Renders a score into one channel of samples and packs samples as a WAV file. Synthesise mixes
 * the voices, adds the reverb, folds a loop's overhang onto its start and sets the loudness last.
 * The order matters: the reverb has to ring before the fold, so that it carries over into the next
 * round, and the gain has to be measured on the finished sum. Until then samples may go beyond
 * full scale.
 */
#include "pack/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

// The inner loops run over plain pointers because every build, the unoptimised too, renders minutes of music.

namespace twofold {
namespace {

constexpr float kPeakCeiling = 0.7f;
constexpr size_t kLoudnessWindow = kSampleRate / 10;
constexpr float kInaudible = 0.0003f;

constexpr size_t kReverbTail = kSampleRate * 2;
constexpr size_t kEchoDelays[] = {1427, 1693, 1951, 2243};  // Primes, so that the echoes never line up.
constexpr size_t kDiffusionDelays[] = {241, 613};
constexpr float kEchoFeedback = 0.78f;
constexpr float kEchoBrightness = 0.55f;
constexpr float kDiffusion = 0.6f;

size_t SampleAt(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

// Grows the mix with silence where the sound reaches past its end. The pointer is taken after
// that, as resizing may move the samples.
void MixInto(Samples& mix, size_t start, const Samples& sound, float level) {
    if (mix.size() < start + sound.size()) mix.resize(start + sound.size());
    float* out = mix.data() + start;
    for (const float* in = sound.data(), *end = in + sound.size(); in != end;) *out++ += level * *in++;
}

void MixVoice(Samples& mix, const Score::Voice& voice) {
    // Repeated tones are rendered once. The store belongs to one voice, since another may play the
    // same tone on a different instrument.
    std::map<Tone, Samples> played;
    for (const Score::Note& note : voice.notes) {
        const auto [sound, isNew] = played.try_emplace(note.tone);
        if (isNew) sound->second = voice.instrument.Play(note.tone);
        MixInto(mix, SampleAt(note.start), sound->second, voice.level);
    }
}

// Adds a train of ever duller echoes of `dry` to `wet`.
void AddEchoes(const Samples& dry, size_t delay, Samples& wet) {
    // A ring that holds the last `delay` samples. Each slot is read before it is refilled, so the
    // first echo comes `delay` samples after its sound. `wet` must be at least as long as `dry`.
    Samples line(delay);
    float* const first = line.data();
    float* slot = first;
    float* out = wet.data();
    float dulled = 0;
    for (const float* in = dry.data(), *end = in + dry.size(); in != end; ++in) {
        *out++ += *slot;
        // A low-pass filter inside the feedback path: each trip round the ring loses more of the
        // highs.
        dulled += kEchoBrightness * (*slot - dulled);
        *slot = *in + kEchoFeedback * dulled;
        if (++slot == first + delay) slot = first;
    }
}

// An all-pass filter, which smears single echoes into a wash.
void Diffuse(Samples& sound, size_t delay) {
    Samples line(delay);
    float* const first = line.data();
    float* slot = first;
    for (float *sample = sound.data(), *end = sample + sound.size(); sample != end; ++sample) {
        // Worked out before the sample is overwritten. Using the same factor with opposite signs
        // on the way in and out is what keeps all frequencies equally strong.
        const float fed = *sample + kDiffusion * *slot;
        *sample = *slot - kDiffusion * fed;
        *slot = fed;
        if (++slot == first + delay) slot = first;
    }
}

void AddReverb(Samples& mix, float amount) {
    // Lengthened first, so that the echoes have silence to ring out into.
    mix.resize(mix.size() + kReverbTail);
    Samples wet(mix.size());
    // The echo trains run side by side, each fed from the dry mix; the diffusers then work one
    // after the other on their sum.
    for (size_t delay : kEchoDelays) AddEchoes(mix, delay, wet);
    for (size_t delay : kDiffusionDelays) Diffuse(wet, delay);
    MixInto(mix, 0, wet, amount / std::size(kEchoDelays));
}

// With a length of 100, sample 250 is added to sample 50. A mix shorter than the length is padded
// with silence, which keeps a closing rest. The length must not be 0, as it is a divisor.
void FoldIntoLoop(Samples& mix, size_t length) {
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void SetLoudness(Samples& mix, float decibels) {
    float peakSquare = 0;
    float loudestSum = 0;
    float* const samples = mix.data();
    for (size_t start = 0; start < mix.size(); start += kLoudnessWindow) {
        float sum = 0;
        for (size_t i = start, end = std::min(start + kLoudnessWindow, mix.size()); i < end; ++i) {
            const float square = samples[i] * samples[i];
            sum += square;
            if (square > peakSquare) peakSquare = square;
        }
        loudestSum = std::max(loudestSum, sum);
    }
    // Silence has no loudness to scale and would mean dividing by zero.
    if (peakSquare == 0) return;
    // The smaller of two gains: one brings the loudest window to the wanted level, where -20 dB
    // means 0.1, the other keeps the highest peak at 0.7. The sum is divided by a full window even
    // if the last one is shorter, so a very short sound counts as quieter.
    const float gain = std::min(std::pow(10.0f, decibels / 20) / std::sqrt(loudestSum / kLoudnessWindow),
                                kPeakCeiling / std::sqrt(peakSquare));
    for (float *sample = samples, *end = sample + mix.size(); sample != end; ++sample) *sample *= gain;
}

// Lowest byte first: 0x1234 with width 2 becomes 34 12.
void AppendLittleEndian(std::string& bytes, size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Samples Synthesise(const Score& score) {
    Samples mix;
    for (const Score::Voice& voice : score.voices) MixVoice(mix, voice);
    if (score.reverb > 0) AddReverb(mix, score.reverb);
    if (score.loops) FoldIntoLoop(mix, std::max<size_t>(SampleAt(score.seconds), 1));
    SetLoudness(mix, score.loudness);
    // A silent tail would only keep a mixer channel busy.
    while (!score.loops && mix.size() > 1 && std::abs(mix.back()) < kInaudible) mix.pop_back();
    return mix;
}

std::string EncodeWav(const Samples& samples) {
    constexpr size_t kSampleBytes = 2;
    constexpr size_t kFormatBytes = 16;
    // What follows the size field before the samples: 4 bytes of "WAVE", 8 + 16 of the format
    // chunk and 8 of the data chunk's heading.
    constexpr size_t kHeaderBytesAfterSize = 36;
    constexpr size_t kPlainSamples = 1;
    constexpr size_t kChannels = 1;
    const size_t dataBytes = samples.size() * kSampleBytes;

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderBytesAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatBytes, 4);
    AppendLittleEndian(bytes, kPlainSamples, 2);
    AppendLittleEndian(bytes, kChannels, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kSampleBytes, 4);
    AppendLittleEndian(bytes, kSampleBytes, 2);
    AppendLittleEndian(bytes, kSampleBytes * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);

    const size_t headerBytes = bytes.size();
    bytes.resize(headerBytes + dataBytes);
    char* out = bytes.data() + headerBytes;
    for (const float *sample = samples.data(), *end = sample + samples.size(); sample != end; ++sample) {
        // Samples must lie within -1 to 1 to fit. The peak ceiling of SetLoudness sees to that for
        // a rendered score: 0.7 becomes 22936.
        const auto value = static_cast<int16_t>(*sample * INT16_MAX);
        *out++ = static_cast<char>(value);
        *out++ = static_cast<char>(value >> 8);
    }
    return bytes;
}

}  // namespace twofold
