#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/storage/Files.h"

namespace twofold {

namespace {

std::uint32_t Word(std::string_view bytes, size_t at) {
    std::uint32_t word = 0;
    for (size_t i = 4; i-- > 0;) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
    return word;
}

constexpr size_t kHeader = 12, kChunkHeader = 8;

// Where the samples of a file lie that is already in the mixer's format, as the game's own sounds are: their first
// byte and their count. Only the `head` of a file of `size` bytes is at hand; none when the samples are not found in
// it or the file is in any other format.
struct Lie {
    size_t offset = 0;
    size_t length = 0;
};
std::optional<Lie> SamplesAsTheyLie(std::string_view head, size_t size) {
    constexpr size_t kFormatLength = 16;
    constexpr std::string_view kFormat("\x01\x00\x01\x00\x44\xac\x00\x00\x88\x58\x01\x00\x02\x00\x10\x00", 16);
    if (head.size() < kHeader || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") return std::nullopt;
    bool inFormat = false;
    for (size_t at = kHeader; at + kChunkHeader <= head.size();) {
        const std::string_view name = head.substr(at, 4);
        const size_t length = Word(head, at + 4);
        const size_t body = at + kChunkHeader;
        if (length > size - body) return std::nullopt;
        if (name == "data") {
            if (!inFormat) return std::nullopt;
            return Lie{body, length / sizeof(int16_t)};
        }
        if (name == "fmt ") {
            if (body + length > head.size()) return std::nullopt;
            inFormat = length == kFormatLength && head.substr(body, length) == kFormat;
        }
        at = body + length + length % 2;
    }
    return std::nullopt;
}

}  // namespace

AudioClipPtr AudioClip::Parse(const AssetFile& file) {
    static_assert(std::endian::native == std::endian::little, "the samples are read as they lie in the file");
    if (const auto lie = SamplesAsTheyLie(file.bytes, file.bytes.size())) {
        std::vector<int16_t> samples(lie->length);
        std::memcpy(samples.data(), file.bytes.data() + lie->offset, samples.size() * sizeof(int16_t));
        return std::make_shared<AudioClip>(std::move(samples));
    }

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

AudioClipPtr AudioClip::Open(const AssetFile& file, const std::string& location) {
    // Enough for the chunks that come before the samples in any file that the game makes.
    constexpr size_t kHead = 4096;
    std::string head(kHead, '\0');
    std::error_code unknown;
    const auto size = std::filesystem::file_size(location, unknown);
    if (const std::unique_ptr<std::FILE, decltype(&std::fclose)> opened(std::fopen(location.c_str(), "rbe"),
                                                                        std::fclose);
        !unknown && opened) {
        head.resize(std::fread(head.data(), 1, kHead, opened.get()));
        if (const auto lie = SamplesAsTheyLie(head, size); lie && lie->length >= kStaysInFileFrom) {
            return std::make_shared<AudioClip>(location, lie->offset, lie->length);
        }
    }
    AssetFile whole{file.path, file.file, {}};
    auto bytes = Files::TryRead(location);
    if (!bytes) throw ContentError(file.file, 0, "cannot be read");
    whole.bytes = std::move(*bytes);
    return Parse(whole);
}

}  // namespace twofold
