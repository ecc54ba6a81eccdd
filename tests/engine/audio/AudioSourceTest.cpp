#include "engine/audio/AudioSource.h"

#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "support/engine/EngineTest.h"

namespace twofold {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    ~AudioSourceTest() override { unsetenv("SDL_AUDIODRIVER"); }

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

// The game's own sounds are read as they lie; any other format is converted to the mixer's.
TEST_F(AudioSourceTest, ClipsOfEitherFormatGiveTheirSamples) {
    const auto wav = [](std::uint16_t channels, std::uint32_t rate, const std::vector<std::int16_t>& samples) {
        std::string bytes;
        const auto add = [&](std::uint32_t value, int size) {
            for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
        };
        const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
        bytes += "RIFF";
        add(36 + dataBytes + 10, 4);
        bytes += "WAVE";
        bytes += "LIST";  // a chunk that says nothing of the sound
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
    };
    const std::vector<std::int16_t> ramp{-3000, -1000, 0, 1000, 3000, 5000, 7000, 9000};
    AddAsset("sounds/Mono.wav", wav(1, AudioClip::kSampleRate, ramp));
    EXPECT_EQ(Assets::Require<AudioClip>("Mono")->Samples(), ramp);
    AddAsset("sounds/Stereo.wav", wav(2, AudioClip::kSampleRate, ramp));
    EXPECT_EQ(Assets::Require<AudioClip>("Stereo")->Samples().size(), ramp.size() / 2);
}

TEST_F(AudioSourceTest, ADamagedClipIsAnError) {
    AddAsset("sounds/Broken.wav", "RIFF and nothing else");
    EXPECT_THROW(Assets::Load<AudioClip>("Broken"), ContentError);
}

}  // namespace
}  // namespace twofold
