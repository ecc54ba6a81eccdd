#include "engine/audio/AudioClip.h"

#include <SDL.h>

namespace twofold {

AudioClipPtr AudioClip::Parse(const AssetFile& file) {
    const auto fault = [&] {
        return ContentError(file.file, 0, std::string("not a playable sound: ") + SDL_GetError());
    };

    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    if (!SDL_LoadWAV_RW(stream, SDL_TRUE, &format, &bytes, &length)) throw fault();
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> decoded(bytes, SDL_FreeWAV);

    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, 1, kSampleRate) < 0) {
        throw fault();
    }
    // The conversion works in place and says how much room it needs.
    std::vector<int16_t> samples(size_t{length} * conversion.len_mult / sizeof(int16_t) + 1);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = static_cast<int>(length);
    std::copy_n(bytes, length, conversion.buf);
    if (SDL_ConvertAudio(&conversion) < 0) throw fault();
    samples.resize(conversion.len_cvt / sizeof(int16_t));
    return std::make_shared<AudioClip>(std::move(samples));
}

}  // namespace twofold
