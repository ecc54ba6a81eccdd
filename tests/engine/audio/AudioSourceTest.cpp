#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioStream.h"
#include "engine/storage/Files.h"
#include "support/engine/EngineTest.h"

namespace twofold {
namespace {

// A wave file of 16-bit samples, with a chunk that says nothing of the sound before the format.
std::string Wav(std::uint16_t channels, std::uint32_t rate, const std::vector<std::int16_t>& samples) {
    std::string bytes;
    const auto add = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    bytes += "RIFF";
    add(36 + dataBytes + 10, 4);
    bytes += "WAVE";
    bytes += "LIST";
    add(2, 4);
    bytes += "ab";
    bytes += "fmt ";
    add(16, 4);
    add(1, 2);
    add(channels, 2);
    add(rate, 4);
    add(rate * channels * 2, 4);
    add(channels * 2, 2);
    add(16, 2);
    bytes += "data";
    add(dataBytes, 4);
    for (const std::int16_t sample : samples) add(static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

// Samples that tell where they are in the clip.
std::vector<std::int16_t> Ramp(size_t length) {
    std::vector<std::int16_t> samples(length);
    for (size_t i = 0; i < length; ++i) samples[i] = static_cast<std::int16_t>(i * 7 % 65521 - 32000);
    return samples;
}

class AudioSourceTest : public EngineTest {
protected:
    ~AudioSourceTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    void OpenDevice(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        device.emplace();
    }
    AudioSource& NewSource() {
        return *Build(R"(<node name="Sound"><AudioSource loop="true"/></node>)")->GetComponent<AudioSource>();
    }
    static AudioClipPtr LongClip() {
        return std::make_shared<AudioClip>(std::vector<int16_t>(AudioClip::kSampleRate * 60));
    }

    std::optional<AudioDevice> device;
};

TEST_F(AudioSourceTest, IsSilentWhenNoDeviceOpens) {
    OpenDevice("absent");
    AudioSource& source = NewSource();
    source.SetClip(LongClip());
    source.Play();
    source.PlayOnce(LongClip());
    source.SetVolume(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 1);
}

TEST_F(AudioSourceTest, EqualOneShotsDoNotPileUpButOthersJoinIn) {
    OpenDevice("dummy");
    AudioSource& source = NewSource();
    const AudioClipPtr hit = LongClip();
    for (int i = 0; i < 20; ++i) source.PlayOnce(hit);
    const int copies = device->SoundsPlaying(source);
    EXPECT_GE(copies, 1);
    EXPECT_LE(copies, 3);
    source.PlayOnce(LongClip());
    EXPECT_EQ(device->SoundsPlaying(source), copies + 1);
}

TEST_F(AudioSourceTest, MusicStartsAmidAnyNumberOfEffectsAndEndsWithItsNode) {
    OpenDevice("dummy");
    AudioSource& effects = NewSource();
    const AudioClipPtr clip = LongClip();
    for (int i = 0; i < 30; ++i) effects.PlayOnce(std::make_shared<AudioClip>(*clip));

    AudioSource& music = NewSource();
    music.SetClip(clip);
    music.Play();
    music.Play();
    EXPECT_EQ(device->SoundsPlaying(music), 1);

    music.GetNode()->SetActive(false);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(effects.IsPlaying());
}

// What a source plays reaches the loudspeaker at the source's volume and, when it loops, goes on past its end. The
// loudspeaker here is a file that SDL writes at the pace of playing, silent until the clip starts.
TEST_F(AudioSourceTest, TheLoudspeakerHearsTheSourceAtItsVolume) {
    const std::string heard = dataDir / "Heard.raw";
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    OpenDevice("disk");
    const std::vector<std::int16_t> clip = Ramp(3000);
    AudioSource& source = NewSource();
    source.SetVolume(0.5F);
    source.SetClip(std::make_shared<AudioClip>(clip));
    source.Play();

    // What has been heard since the clip started, polled until it holds three passes.
    const auto sinceTheStart = [&] {
        const std::string bytes = Files::TryRead(heard).value_or("");
        std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
        if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
        samples.erase(samples.begin(), std::ranges::find_if(samples, [](std::int16_t sample) { return sample != 0; }));
        return samples;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::vector<std::int16_t> samples = sinceTheStart();
    while (samples.size() < 3 * clip.size() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        samples = sinceTheStart();
    }
    ASSERT_GE(samples.size(), 3 * clip.size());
    for (size_t i = 0; i < 3 * clip.size(); ++i) {
        const auto expected = static_cast<std::int16_t>(clip[i % clip.size()] / 2);
        if (samples[i] != expected) FAIL() << "sample " << i << " of the clip";
    }
}

// The game's own sounds are read as they lie; any other format is converted to the mixer's. A long clip in the
// mixer's format stays in its file, any other is decoded at once.
TEST_F(AudioSourceTest, ClipsOfEitherFormatGiveTheirSamples) {
    const std::vector<std::int16_t> ramp = Ramp(8);
    const std::vector<std::int16_t> longRamp = Ramp(AudioClip::kStaysInFileFrom);
    AddAsset("sounds/Mono.wav", Wav(1, AudioClip::kSampleRate, ramp));
    EXPECT_EQ(Assets::Require<AudioClip>("Mono")->Samples(), ramp);
    AddAsset("sounds/Stereo.wav", Wav(2, AudioClip::kSampleRate, ramp));
    EXPECT_EQ(Assets::Require<AudioClip>("Stereo")->Samples().size(), ramp.size() / 2);
    AddAsset("sounds/LongStereo.wav", Wav(2, AudioClip::kSampleRate, longRamp));
    const AudioClipPtr stereo = Assets::Require<AudioClip>("LongStereo");
    EXPECT_FALSE(stereo->StaysInFile());
    EXPECT_EQ(stereo->Length(), longRamp.size() / 2);

    AddAsset("sounds/Music.wav", Wav(1, AudioClip::kSampleRate, longRamp));
    const AudioClipPtr music = Assets::Require<AudioClip>("Music");
    ASSERT_TRUE(music->StaysInFile());
    EXPECT_TRUE(music->Samples().empty());
    EXPECT_EQ(music->Length(), longRamp.size());
    EXPECT_EQ(music->Location(), Assets::Locate("sounds/Music.wav"));
}

// What is taken is the clip from its start, after its end the start again when it loops, and nothing more otherwise;
// a file that cannot be read gives nothing and ends.
TEST_F(AudioSourceTest, ALongClipIsReadAsItPlays) {
    const std::vector<std::int16_t> ramp = Ramp(AudioClip::kStaysInFileFrom + AudioStream::kAhead / 3);
    AddAsset("sounds/Music.wav", Wav(1, AudioClip::kSampleRate, ramp));
    const AudioClipPtr music = Assets::Require<AudioClip>("Music");
    ASSERT_TRUE(music->StaysInFile());

    for (const bool loops : {false, true}) {
        SCOPED_TRACE(loops ? "looping" : "once");
        AudioStream stream(music->Location(), music->Offset(), music->Length(), loops);
        std::vector<std::int16_t> heard;
        std::vector<std::int16_t> part(1000);
        for (int round = 0; round < 300 && !stream.Drained(); ++round) {
            stream.Fill();
            // Less than a round's worth at times, so that the reading meets the ring's end anywhere.
            for (int take = 0; take < round % 7; ++take) {
                heard.insert(heard.end(), part.begin(), part.begin() + stream.Take(part.data(), part.size()));
            }
        }
        if (!loops) {
            EXPECT_EQ(heard, ramp);
            continue;
        }
        EXPECT_FALSE(stream.Drained());
        ASSERT_GT(heard.size(), ramp.size() * 2);
        for (size_t i = 0; i < heard.size(); ++i) {
            if (heard[i] != ramp[i % ramp.size()]) FAIL() << "sample " << i;
        }
    }

    std::filesystem::remove(music->Location());
    AudioStream gone(music->Location(), music->Offset(), music->Length(), true);
    gone.Fill();
    std::vector<std::int16_t> part(10);
    EXPECT_EQ(gone.Take(part.data(), part.size()), 0);
    EXPECT_TRUE(gone.Drained());
}

TEST_F(AudioSourceTest, MusicThatStaysInItsFilePlaysOnUntilStoppedOrItsFileIsGone) {
    OpenDevice("dummy");
    AddAsset("sounds/Music.wav", Wav(1, AudioClip::kSampleRate, Ramp(AudioClip::kStaysInFileFrom)));
    const AudioClipPtr music = Assets::Require<AudioClip>("Music");
    ASSERT_TRUE(music->StaysInFile());

    AudioSource& source = NewSource();
    source.SetClip(music);
    source.Play();
    source.Play();
    EXPECT_EQ(device->SoundsPlaying(source), 1);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    // Once its file is gone, a one-shot ends with what had been read.
    std::filesystem::remove(music->Location());
    source.PlayOnce(music);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (source.IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ADamagedClipIsAnError) {
    AddAsset("sounds/Broken.wav", "RIFF and nothing else");
    EXPECT_THROW(Assets::Load<AudioClip>("Broken"), ContentError);
}

}  // namespace
}  // namespace twofold
