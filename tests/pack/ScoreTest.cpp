/*
 * Checks scores from text to samples, and then the packing of score files into wav files. The
 * score tests render in memory through Render and measure pitch, peak, looping and fault messages;
 * the last test works on a temporary folder and steers PackSounds by file times.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/storage/Files.h"
#include "pack/sound/PackSounds.h"
#include "pack/sound/Synthesiser.h"
#include "support/engine/TestPaths.h"

namespace twofold {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kInstruments = "sine partials=1:1 release=0.3\nclick noise=1 decay=0.002";

// Faults in the text come out under the name a.score, which the expected messages rely on.
Samples Render(const std::string& text) {
    return Synthesise(ParseScore("a.score", text, ParseInstruments("instruments.txt", kInstruments)));
}

// Counts the upward zero crossings, one for each period of a plain tone. It reads one sample past
// the second it measures, so the clip must go on after it.
int HertzDuringSecond(const Samples& samples, int second) {
    int rises = 0;
    for (int i = second * kSampleRate; i < (second + 1) * kSampleRate; ++i)
        rises += samples[i] < 0 && samples[i + 1] >= 0;
    return rises;
}

TEST(Score, PlaysNotesAtTheirPitchTimeAndLoudness) {
    // At tempo 60 a beat lasts a second: A4 sounds in second 0 and C#4 in second 2. The x2 repeats
    // its own line, so Bb5 sounds in seconds 4 and 6.
    const Samples samples = Render("tempo 60\nloudness -20\nvoice sine 1\nA4:1 r C#4 r # a comment\nBb5 r x2");
    EXPECT_NEAR(HertzDuringSecond(samples, 0), 440, 1);
    EXPECT_NEAR(HertzDuringSecond(samples, 2), 277, 1);
    EXPECT_NEAR(HertzDuringSecond(samples, 6), 932, 1);
    // -20 dB is an effective level of 0.1, and a sine peaks at the square root of 2 times that,
    // about 0.141.
    EXPECT_NEAR(std::ranges::max(samples), 0.1 * std::sqrt(2), 0.002);
}

TEST(Score, NeverClipsHoweverLoudItIsAskedToBe) {
    const Samples samples = Render("loudness 0\nvoice click 9\nC6");
    EXPECT_NEAR(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.7, 0.001);
}

TEST(Score, ALoopSoundsLikeTheSamePiecePlayedOn) {
    const Samples loop = Render("loop\nreverb 0.3\nvoice sine 1\nC4:2 G4");
    // By the third pass the echoes of earlier passes have built up as they do in an endless loop,
    // so the comparison starts two loop lengths in.
    const Samples playedOn = Render("reverb 0.3\nvoice sine 1\nC4:2 G4 x3");
    ASSERT_EQ(loop.size(), 2u * kSampleRate);
    for (size_t i = 0; i < loop.size(); ++i) ASSERT_NEAR(loop[i], playedOn[2 * loop.size() + i], 0.01) << i;
}

TEST(Score, FaultsNameTheirLine) {
    // Blank lines count, and a voice that is too short for the loop is reported at its own "voice"
    // line, here 4, not at its notes.
    const std::pair<const char*, const char*> cases[] = {
        {"tempo 0", "a.score:1: 0 must be above 0"},
        {"\nspeed 3", "a.score:2: unknown setting"},
        {"tempo 90", "no voice"},
        {"voice tuba 1", "a.score:1: unknown instrument"},
        {"voice sine 1\nC4 H4", "a.score:2: \"H4\" is not a note"},
        {"voice sine 1\nC4++E4", "is not a note"},
        {"voice sine 1\nC4:4 |\nC4:3 |", "a.score:3: a bar line stands 3 beats"},
        {"loop\nvoice sine 1\nC4:4\nvoice sine 1\nC4:3", "a.score:4: this voice lasts 3 beats"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Render(text); }, ThrowsMessage<ContentError>(HasSubstr(message))) << text;
    }
}

TEST(PackSounds, RendersWhatChangedAndDropsWhatIsGone) {
    TempDir dir;
    const PackJob job{.source = dir.Path(), .out = dir / "out"};
    const std::string instruments = dir.Write("assets/sounds/instruments.txt", kInstruments);
    const std::string score = dir.Write("assets/sounds/Audio/a.score", "voice sine 1\nA4:2");
    const std::string wav = dir / "out/sounds/Audio/a.wav";
    PackSounds(job);
    EXPECT_GT(AudioClip::Parse({.bytes = Files::Read(wav)})->Samples().size(), size_t{kSampleRate});

    // File times decide what is rendered. A wav an hour newer than both inputs must stay as it is,
    // and one older than either the score or the instruments must be replaced.
    const auto later = fs::last_write_time(wav) + std::chrono::hours(1);
    for (const std::string& input : {score, instruments}) {
        Files::Write(wav, "kept");
        fs::last_write_time(wav, later);
        PackSounds(job);
        EXPECT_EQ(Files::Read(wav), "kept");

        const auto written = fs::last_write_time(input);
        fs::last_write_time(input, later + std::chrono::hours(1));
        PackSounds(job);
        EXPECT_TRUE(Files::Read(wav).starts_with("RIFF"));
        // Puts the time back, or the score would still be newer than the wav when the instruments'
        // turn comes.
        fs::last_write_time(input, written);
    }

    fs::remove(score);
    PackSounds(job);
    EXPECT_FALSE(fs::exists(wav));
}

}  // namespace
}  // namespace twofold
