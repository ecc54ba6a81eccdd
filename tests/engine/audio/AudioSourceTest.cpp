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

TEST_F(AudioSourceTest, ADamagedClipIsAnError) {
    AddAsset("sounds/Broken.wav", "RIFF and nothing else");
    EXPECT_THROW(Assets::Load<AudioClip>("Broken"), ContentError);
}

}  // namespace
}  // namespace twofold
