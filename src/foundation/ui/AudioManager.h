#pragma once

#include <string>
#include <vector>

#include "foundation/ui/AudioPlayer.h"
#include "foundation/util/Singleton.h"

namespace twofold {

// The game's three players of sound. The start scene holds it (the template "UI/AudioManager").
class AudioManager : public Singleton<AudioManager> {
public:
    // Plays a sound effect, if there is a manager.
    static void PlaySfx(const std::string& path);
    // Changes the music, if there is a manager.
    static void PlayMusic(const std::string& path) {
        if (AudioManager* manager = Ins()) manager->MusicPlayer->Play(path);
    }

    void Bind(Binder& bind) override;

    void PlayRandomMusic();
    // The music is silent between these two.
    void VideoPlayStart();
    void VideoPlayCancel();

    Ref<AudioPlayer> MusicPlayer;
    Ref<AudioPlayer> SfxPlayer;
    Ref<AudioPlayer> VoicePlayer;
    std::vector<std::string> MusicList;

private:
    bool musicIsOn = false;
};

}  // namespace twofold
