#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace twofold {

// A sound or a piece of music in the one format that the mixer plays: mono, 16 bits. A long one in that format that
// lies in a file of its own stays there and is played as it is read; any other is decoded at once.
class AudioClip {
public:
    static constexpr AssetKind kKind{"sounds", ".wav"};
    static constexpr int kSampleRate = 44100;
    // The shortest clip, in samples, that stays in its file: music, not the effects that sound many times a second.
    static constexpr size_t kStaysInFileFrom = kSampleRate * 4;

    // From the bytes of a file, which the clip keeps.
    static std::shared_ptr<const AudioClip> Parse(const AssetFile& file);
    // From a file on disk, of which only the head is read when the clip stays there.
    static std::shared_ptr<const AudioClip> Open(const AssetFile& file, const std::string& location);

    explicit AudioClip(std::vector<int16_t> samples) : samples_(std::move(samples)), length_(samples_.size()) {}
    // `length` samples that stay in the file at `location`, from byte `offset` on.
    AudioClip(std::string location, size_t offset, size_t length)
        : location_(std::move(location)), offset_(offset), length_(length) {}

    // Empty when the clip stays in its file.
    const std::vector<int16_t>& Samples() const { return samples_; }
    size_t Length() const { return length_; }
    bool StaysInFile() const { return !location_.empty(); }
    const std::string& Location() const { return location_; }
    size_t Offset() const { return offset_; }

private:
    std::vector<int16_t> samples_;
    std::string location_;
    size_t offset_ = 0;
    size_t length_ = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace twofold
