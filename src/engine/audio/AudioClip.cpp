#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <bit>
#include <cstring>
#include <optional>
#include <string_view>

namespace twofold {

namespace {

std::uint32_t Word(std::string_view bytes, size_t at) {
    std::uint32_t word = 0;
    for (size_t i = 4; i-- > 0;) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
    return word;
}

// The samples of a file that is already in the mixer's format, as the game's own sounds are; none for any other.
std::optional<std::vector<int16_t>> SamplesAsTheyAre(std::string_view bytes) {
    constexpr size_t kHeader = 12, kChunkHeader = 8, kFormatLength = 16;
    constexpr std::string_view kFormat("\x01\x00\x01\x00\x44\xac\x00\x00\x88\x58\x01\x00\x02\x00\x10\x00", 16);
    if (bytes.size() < kHeader || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    bool inFormat = false;
    for (size_t at = kHeader; at + kChunkHeader <= bytes.size();) {
        const std::string_view name = bytes.substr(at, 4);
        const size_t length = Word(bytes, at + 4);
        const size_t body = at + kChunkHeader;
        if (length > bytes.size() - body) return std::nullopt;
        if (name == "fmt ") inFormat = length == kFormatLength && bytes.substr(body, length) == kFormat;
        if (name == "data") {
            if (!inFormat) return std::nullopt;
            std::vector<int16_t> samples(length / sizeof(int16_t));
            std::memcpy(samples.data(), bytes.data() + body, samples.size() * sizeof(int16_t));
            return samples;
        }
        at = body + length + length % 2;
    }
    return std::nullopt;
}

}  // namespace

AudioClipPtr AudioClip::Parse(const AssetFile& file) {
    static_assert(std::endian::native == std::endian::little, "the samples are read as they lie in the file");
    if (auto samples = SamplesAsTheyAre(file.bytes)) return std::make_shared<AudioClip>(std::move(*samples));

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
