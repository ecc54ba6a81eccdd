#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"

namespace twofold {

// A sound or a piece of music, decoded into the one format that the mixer plays: mono, 16 bits.
class AudioClip {
public:
    static constexpr AssetKind kKind{"sounds", ".wav"};
    static constexpr int kSampleRate = 44100;
    static std::shared_ptr<const AudioClip> Parse(const AssetFile& file);

    explicit AudioClip(std::vector<int16_t> samples) : samples_(std::move(samples)) {}

    const std::vector<int16_t>& Samples() const { return samples_; }

private:
    std::vector<int16_t> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace twofold
