/*
 * Reads instruments from text and renders single tones with them. Play adds the partials and the
 * noise into one buffer and then shapes the sum with the envelope. Both sources take their pitch
 * from Hertz, so glide and vibrato move them together. The rendering helpers write a whole block
 * from each block start without checking the end, so they rely on the buffer length that Play
 * rounds up to full blocks.
 */
#include "pack/sound/Instrument.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "pack/sound/ScoreText.h"

namespace twofold {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr int kConcertPitch = 69;
constexpr float kConcertHertz = 440;
constexpr float kHighestPartialHertz = 16000;
constexpr float kHighestNoiseHertz = 6000;  // The filter turns unstable above this.
constexpr float kLowestFocus = 0.7f;        // Likewise below this.
constexpr float kVibratoHertz = 5.2f;
constexpr float kVibratoOnsetSeconds = 0.35f;
constexpr int kBlock = 32;  // Pitch and envelope are worked out once for this many samples.

// Ties each name in the text to its field, so that ReadSetting needs no branch per setting.
// Partials are a list and are read apart.
constexpr std::pair<std::string_view, float Instrument::*> kSettings[] = {
    {"damping", &Instrument::damping}, {"noise", &Instrument::noise}, {"focus", &Instrument::focus},
    {"attack", &Instrument::attack},   {"decay", &Instrument::decay}, {"release", &Instrument::release},
    {"vibrato", &Instrument::vibrato},
};

float SecondsAt(size_t sample) {
    return static_cast<float>(sample) / kSampleRate;
}

// The product of a straight rise, an exponential decay (none when decay is 0) and a squared fall
// after the tone's end. With a release of 0.05 s, 0.025 s past the end leaves 0.5 * 0.5 = 0.25.
// Attack and release are divisors and must be above 0.
float Envelope(const Instrument& instrument, const Tone& tone, float time) {
    const float rise = std::min(time / instrument.attack, 1.0f);
    const float held = instrument.decay > 0 ? std::exp(-time / instrument.decay) : 1;
    const float left = std::clamp(1 - (time - tone.seconds) / instrument.release, 0.0f, 1.0f);
    return rise * held * left * left;
}

// Glide and vibrato are added in semitones and only then turned into hertz, so a glide covers
// equal intervals in equal times. It stays on its last pitch through the release. Pitch 81 lies 12
// above 69 and gives 440 * 2 = 880 Hz.
float Hertz(const Instrument& instrument, const Tone& tone, float time) {
    const float glide = std::min(time / tone.seconds, 1.0f);
    const float depth = instrument.vibrato * std::min(time / kVibratoOnsetSeconds, 1.0f);
    const float pitch = std::lerp(static_cast<float>(tone.from), static_cast<float>(tone.to), glide) +
                        depth * std::sin(kTurn * kVibratoHertz * time);
    return kConcertHertz * std::exp2((pitch - kConcertPitch) / 12);
}

void AddPartial(const Instrument& instrument, const Instrument::Partial& partial, const Tone& tone, Samples& out) {
    // Higher partials die away sooner: damping 2 and ratio 3 give a rate of 4 per second, which
    // leaves about 0.14 after half a second. Ratios up to 1 do not fade.
    const float fadeRate = instrument.damping * std::max(partial.ratio - 1, 0.0f);
    float phase = 0;
    for (size_t start = 0; start < out.size(); start += kBlock) {
        const float hertz = Hertz(instrument, tone, SecondsAt(start)) * partial.ratio;
        // Skips this block only, since a glide may bring the partial back down later.
        if (hertz > kHighestPartialHertz) continue;
        const float step = kTurn * hertz / kSampleRate;
        const float strength = partial.strength * std::exp(-fadeRate * SecondsAt(start));
        float* block = &out[start];
        // The phase runs on from block to block; starting afresh at each new pitch would make the
        // wave jump and click.
        for (int i = 0; i < kBlock; ++i, phase += step) block[i] += strength * sinf(phase);
        // A float loses precision as it grows, so whole turns are dropped.
        phase = std::fmod(phase, kTurn);
    }
}

// White noise through a state-variable band-pass filter. The seed is fixed, so that builds give equal files.
void AddNoise(const Instrument& instrument, const Tone& tone, Samples& out) {
    std::minstd_rand random(static_cast<unsigned>(tone.from));
    // More focus means less loss and so a narrower band: focus 4 gives 0.25.
    const float loss = 1 / std::max(instrument.focus, kLowestFocus);
    float low = 0;
    float band = 0;
    for (size_t start = 0; start < out.size(); start += kBlock) {
        const float hertz = std::min(Hertz(instrument, tone, SecondsAt(start)), kHighestNoiseHertz);
        const float tuning = 2 * std::sin(kTurn / 2 * hertz / kSampleRate);
        const float strength = instrument.noise * std::sqrt(loss / tuning);  // As loud at any pitch and focus.
        float* block = &out[start];
        for (int i = 0; i < kBlock; ++i) {
            // The generator's range, divided by half its maximum, is 0 to 2; taking 1 off centres
            // it on silence.
            const float white = static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max() / 2) - 1;
            // The order counts: `low` uses the band of the previous sample, and `band` then uses
            // the new `low`.
            low += tuning * band;
            band += tuning * (white - low - loss * band);
            block[i] += strength * band;
        }
    }
}

void ApplyEnvelope(const Instrument& instrument, const Tone& tone, Samples& out) {
    for (size_t start = 0; start < out.size(); start += kBlock) {
        float gain = Envelope(instrument, tone, SecondsAt(start));
        // The gain moves in a straight line between the envelope's values at both ends of the
        // block, so it meets the next block without a step.
        const float step = (Envelope(instrument, tone, SecondsAt(start + kBlock)) - gain) / kBlock;
        float* block = &out[start];
        for (int i = 0; i < kBlock; ++i, gain += step) block[i] *= gain;
    }
}

void ReadSetting(const ScoreLine& line, std::string_view word, Instrument& instrument) {
    const auto sides = Split(word, '=');
    if (sides.size() != 2) line.Fail(fmt::format("\"{}\" should read name=value", word));
    if (sides[0] == "partials") {
        for (std::string_view partial : Split(sides[1], ',')) {
            const auto numbers = Split(partial, ':');
            if (numbers.size() != 2) line.Fail(fmt::format("\"{}\" should read ratio:strength", partial));
            // Appends, so "partials=1:1,2:0.5" gives two partials, and a second such word on the
            // line adds to them.
            instrument.partials.push_back({line.PositiveNumber(numbers[0]), line.PositiveNumber(numbers[1])});
        }
        return;
    }
    const auto* setting = std::ranges::find(kSettings, sides[0], [](const auto& entry) { return entry.first; });
    if (setting == std::end(kSettings)) line.Fail(fmt::format("unknown setting \"{}\"", sides[0]));
    // Zero is refused, so a setting such as noise or vibrato is switched off by leaving it out.
    instrument.*setting->second = line.PositiveNumber(sides[1]);
}

}  // namespace

Samples Instrument::Play(const Tone& tone) const {
    // Rounded up to whole blocks: a sound of 100 samples takes 4 blocks, 128 samples.
    Samples out(static_cast<size_t>(std::ceil((tone.seconds + release) * kSampleRate / kBlock)) * kBlock);
    for (const Partial& partial : partials) AddPartial(*this, partial, tone, out);
    if (noise > 0) AddNoise(*this, tone, out);
    ApplyEnvelope(*this, tone, out);
    return out;
}

Instruments ParseInstruments(const std::string& file, std::string_view text) {
    Instruments instruments;
    for (const ScoreLine& line : ReadScoreLines(file, text)) {
        // The first word is the name. A new entry starts from the defaults of Instrument, which
        // the other words then change.
        const auto [entry, isNew] = instruments.try_emplace(line.words[0]);
        if (!isNew) line.Fail(fmt::format("\"{}\" is defined twice", line.words[0]));
        for (size_t i = 1; i < line.words.size(); ++i) ReadSetting(line, line.words[i], entry->second);
    }
    return instruments;
}

}  // namespace twofold
