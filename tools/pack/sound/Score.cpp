/*
 * Turns the text of a score into voices with timed notes. Lines before the first voice are
 * settings; after it, each line that does not begin a voice holds notes for the latest one. The
 * reader counts in beats and converts to seconds when it stores a note. A voice is checked once it
 * is complete, which is when the next begins or Finish is called, so Finish must follow the last
 * line, and only once, as it moves the score out.
 */
#include "pack/sound/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/assets/ContentError.h"
#include "engine/core/Strings.h"
#include "pack/sound/ScoreText.h"

namespace twofold {
namespace {

// A letter's position is its semitone above C, with spaces where the sharps lie: C is 0, E 4, F 5
// and B 11.
constexpr std::string_view kSemitones = "C D EF G A B";
constexpr double kBeatTolerance = 0.01;
constexpr double kLongestSeconds = 300;

int ReadPitch(const ScoreLine& line, std::string_view name) {
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    const bool wellFormed = (name.size() == 2 || sharp || flat) && name.back() >= '0' && name.back() <= '8';
    const size_t semitone = wellFormed ? kSemitones.find(name.front()) : std::string_view::npos;
    if (semitone == std::string_view::npos) line.Fail(fmt::format("\"{}\" is not a note", name));
    // A4 gives (4 + 1) * 12 + 9 = 69, the concert pitch. The flags count as 0 or 1, so Bb3 gives
    // 48 + 11 - 1 = 58.
    return (name.back() - '0' + 1) * 12 + static_cast<int>(semitone) + sharp - flat;
}

// Reads a score line by line, keeping the place that the current voice has reached.
class ScoreReader {
public:
    explicit ScoreReader(const Instruments& instruments) : instruments_(instruments) {}

    // Needs at least one word in the line, which ReadScoreLines ensures by dropping empty ones.
    void Read(const ScoreLine& line) {
        if (line.words[0] == "voice") {
            // Must come first, since BeginVoice overwrites the line and the beat that the old
            // voice is judged by.
            EndVoice();
            BeginVoice(line);
        } else if (score_.voices.empty()) {
            ReadSetting(line);
        } else {
            ReadNotes(line);
        }
    }

    Score Finish() {
        EndVoice();
        return std::move(score_);
    }

private:
    void ReadSetting(const ScoreLine& line) {
        const std::string& name = line.words[0];
        const std::string value = line.words.size() == 2 ? line.words[1] : "";
        if (name == "loop") {
            score_.loops = true;
        } else if (name == "tempo") {
            // 120 beats a minute give 0.5 s, which is also the default.
            beatSeconds_ = 60.0 / line.PositiveNumber(value);
        } else if (name == "bar") {
            barBeats_ = line.PositiveNumber(value);
        } else if (name == "loudness") {
            score_.loudness = line.Number(value);
        } else if (name == "reverb") {
            score_.reverb = line.PositiveNumber(value);
        } else {
            line.Fail(fmt::format("unknown setting \"{}\"", name));
        }
    }

    void BeginVoice(const ScoreLine& line) {
        if (line.words.size() != 3) line.Fail("a voice reads: voice instrument level");
        const auto instrument = instruments_.find(line.words[1]);
        if (instrument == instruments_.end()) line.Fail(fmt::format("unknown instrument \"{}\"", line.words[1]));
        score_.voices.push_back({instrument->second, line.PositiveNumber(line.words[2]), {}});
        // Kept so that EndVoice can point at the voice's heading instead of the last line read.
        voiceLine_ = line;
        beat_ = 0;
        // A length set in the voice before does not carry over.
        noteBeats_ = 1;
    }

    void EndVoice() {
        if (score_.voices.empty()) return;
        if (score_.voices.back().notes.empty()) voiceLine_.Fail("this voice has no notes");
        // The length so far, turned back into beats. In a loop the first voice sets it and the
        // others must match: after one of 16 beats, one of 15.5 fails. Without a loop, voices may
        // differ and the longest counts.
        const double firstBeats = score_.seconds / beatSeconds_;
        if (score_.loops && score_.voices.size() > 1 && std::abs(beat_ - firstBeats) > kBeatTolerance) {
            voiceLine_.Fail(fmt::format("this voice lasts {:g} beats, but the loop {:g}", beat_, firstBeats));
        }
        score_.seconds = std::max(score_.seconds, beat_ * beatSeconds_);
    }

    void ReadNotes(const ScoreLine& line) {
        std::span<const std::string> words = line.words;
        int times = 1;
        // A last word such as x3 repeats the rest of its line. Bar lines are checked in each pass,
        // so a repeated phrase has to fit the bars every time.
        if (words.back().front() == 'x') {
            times = static_cast<int>(line.PositiveNumber(std::string_view(words.back()).substr(1)));
            words = words.first(words.size() - 1);
        }
        for (int i = 0; i < times; ++i) {
            for (const std::string& word : words) word == "|" ? CheckBar(line) : ReadNote(line, word);
        }
    }

    void CheckBar(const ScoreLine& line) const {
        // The remainder is taken to the nearest bar line, so a beat just short of one passes too:
        // 3.995 in a bar of 4 is off by 0.005. The message uses fmod, which counts from the bar's
        // start.
        if (std::abs(std::remainder(beat_, barBeats_)) > kBeatTolerance) {
            line.Fail(fmt::format("a bar line stands {:g} beats into a bar", std::fmod(beat_, barBeats_)));
        }
    }

    void ReadNote(const ScoreLine& line, std::string_view word) {
        const size_t colon = word.find(':');
        // The length stays in force until another is given: in "C4:0.5 D4" both notes last half a
        // beat.
        if (colon != std::string_view::npos) noteBeats_ = line.PositiveNumber(word.substr(colon + 1));
        // A rest stores nothing and only moves the place on.
        if (const std::string_view chord = word.substr(0, colon); chord != "r") {
            for (std::string_view note : Split(chord, '+')) {
                const auto ends = Split(note, '>');
                if (ends.empty() || ends.size() > 2) line.Fail(fmt::format("\"{}\" is not a note", word));
                // Without '>' there is one part, which is both front and back, so the pitch holds
                // still.
                const Tone tone{ReadPitch(line, ends.front()), ReadPitch(line, ends.back()),
                                static_cast<float>(noteBeats_ * beatSeconds_)};
                score_.voices.back().notes.push_back({beat_ * beatSeconds_, tone});
            }
        }
        // Moves on only after the whole chord, so that its notes start together.
        beat_ += noteBeats_;
        // Checked at each note, so a huge repeat count stops here instead of filling memory.
        if (beat_ * beatSeconds_ > kLongestSeconds) line.Fail(fmt::format("longer than {} s", kLongestSeconds));
    }

    const Instruments& instruments_;
    Score score_;
    ScoreLine voiceLine_;
    double beatSeconds_ = 0.5;
    double barBeats_ = 4;
    double beat_ = 0;
    double noteBeats_ = 1;
};

}  // namespace

Score ParseScore(const std::string& file, std::string_view text, const Instruments& instruments) {
    ScoreReader reader(instruments);
    for (const ScoreLine& line : ReadScoreLines(file, text)) reader.Read(line);
    Score score = reader.Finish();
    // No line is to blame for something absent, so the error names the first.
    if (score.voices.empty()) throw ContentError(file, 1, "the score has no voice");
    return score;
}

}  // namespace twofold
