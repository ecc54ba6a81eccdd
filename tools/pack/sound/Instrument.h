#pragma once

#include <compare>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace twofold {

inline constexpr int kSampleRate = AudioClip::kSampleRate;
using Samples = std::vector<float>;

// A pitch held for a time, gliding when its two ends differ. Pitches count semitones; 69 is A4.
struct Tone {
    int from = 0;
    int to = 0;
    float seconds = 0;

    auto operator<=>(const Tone&) const = default;
};

// A timbre made of sine partials and filtered noise under one envelope. assets/sounds/instruments.txt explains the
// settings.
struct Instrument {
    struct Partial {
        float ratio;
        float strength;
    };

    std::vector<Partial> partials;
    float damping = 0;
    float noise = 0;
    float focus = 1;
    float attack = 0.005f;
    float decay = 0;
    float release = 0.05f;
    float vibrato = 0;

    // The tone with its release; it begins and ends in silence.
    Samples Play(const Tone& tone) const;
};

using Instruments = std::map<std::string, Instrument>;

// Throws ContentError.
Instruments ParseInstruments(const std::string& file, std::string_view text);

}  // namespace twofold
