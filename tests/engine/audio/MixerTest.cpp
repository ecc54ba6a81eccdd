#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioStream.h"
#include "support/engine/TestPaths.h"

namespace twofold {
namespace {

using Samples = std::vector<std::int16_t>;

Samples Mixed(Mixer& mixer, size_t count) {
    Samples out(count, 1);
    mixer.Mix(out);
    return out;
}

// Samples that tell where they are in the clip, all divisible by four so that a quarter of each is exact.
Samples Ramp(size_t length) {
    Samples samples(length);
    for (size_t i = 0; i < length; ++i)
        samples[i] = static_cast<std::int16_t>((static_cast<int>(i) * 52 % 8000 - 4000) * 4);
    return samples;
}

Samples Scaled(const Samples& samples, int divisor) {
    Samples scaled;
    for (const std::int16_t sample : samples) scaled.push_back(static_cast<std::int16_t>(sample / divisor));
    return scaled;
}

// A clip in memory and one read from its file are heard alike, at the volume given and then at any other.
TEST(MixerTest, EachChannelIsHeardAtItsVolume) {
    const Samples clip = Ramp(200);
    const TempDir folder;
    const std::string file =
        folder.Write("Clip.raw", std::string(reinterpret_cast<const char*>(clip.data()), clip.size() * 2));
    for (const bool read : {false, true}) {
        SCOPED_TRACE(read ? "read from its file" : "in memory");
        AudioStream stream(file, 0, clip.size(), /*loops=*/false);
        stream.Fill();
        Mixer mixer;
        if (read) {
            mixer.Play(3, {}, &stream, 0.5F, false);
        } else {
            mixer.Play(3, clip, nullptr, 0.5F, false);
        }
        EXPECT_EQ(Mixed(mixer, 100), Scaled(Samples(clip.begin(), clip.begin() + 100), 2));
        mixer.SetVolume(3, 0.25F);
        EXPECT_EQ(Mixed(mixer, 50), Scaled(Samples(clip.begin() + 100, clip.begin() + 150), 4));
        mixer.SetVolume(3, 0);
        EXPECT_EQ(Mixed(mixer, 50), Samples(50, 0));
        EXPECT_FALSE(mixer.IsPlaying(3));
    }
}

// A looping clip goes on from its start for as long as it plays, over any number of the loudspeaker's buffers; one
// that plays once is silent after its end, and stays so.
TEST(MixerTest, AClipEndsOrGoesOnFromItsStart) {
    const Samples clip = Ramp(300);
    for (const bool loops : {false, true}) {
        SCOPED_TRACE(loops ? "looping" : "once");
        Mixer mixer;
        mixer.Play(0, clip, nullptr, 1, loops);
        Samples heard;
        for (int buffer = 0; buffer < 4; ++buffer) {
            const Samples part = Mixed(mixer, 1024);
            heard.insert(heard.end(), part.begin(), part.end());
        }
        for (size_t i = 0; i < heard.size(); ++i) {
            const std::int16_t expected = loops || i < clip.size() ? clip[i % clip.size()] : 0;
            if (heard[i] != expected) FAIL() << "sample " << i << ": " << heard[i] << " for " << expected;
        }
        EXPECT_EQ(mixer.IsPlaying(0), loops);
        mixer.Stop(0);
        EXPECT_FALSE(mixer.IsPlaying(0));
        EXPECT_EQ(Mixed(mixer, 10), Samples(10, 0));
    }
}

// What the channels play adds up, each at its own volume, and a sum beyond the range of a sample is held at its end.
TEST(MixerTest, ChannelsAddUpWithinTheRangeOfASample) {
    const Samples first{10'000, 30'000, -30'000, 20'000, 1'000};
    const Samples second{5'000, 10'000, -10'000, -20'000};
    const Samples third{4'000, 0, 0};
    Mixer mixer;
    mixer.Play(0, first, nullptr, 1, false);
    mixer.Play(5, second, nullptr, 1, false);
    mixer.Play(Mixer::kChannels - 1, third, nullptr, 0.5F, false);
    EXPECT_EQ(Mixed(mixer, 6), (Samples{17'000, 32'767, -32'768, 0, 1'000, 0}));
}

}  // namespace
}  // namespace twofold
