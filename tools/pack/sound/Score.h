#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/sound/Instrument.h"

namespace twofold {

// A sound effect or a piece of music as read from a .score file, whose form assets/sounds/README.md describes.
struct Score {
    struct Note {
        double start;  // Seconds.
        Tone tone;
    };

    struct Voice {
        Instrument instrument;
        float level = 1;
        std::vector<Note> notes;
    };

    std::vector<Voice> voices;
    double seconds = 0;
    float loudness = -22;  // Decibels below full scale, of the loudest moment.
    float reverb = 0;
    bool loops = false;
};

// Throws ContentError.
Score ParseScore(const std::string& file, std::string_view text, const Instruments& instruments);

}  // namespace twofold
