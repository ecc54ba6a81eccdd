#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/QuadBatch.h"

namespace twofold {

class TextLayout;

// What marks a picture of the texture page as drawn again, for a drawing that keeps its regions from an earlier frame.
struct PictureUse {
    std::int64_t* lastFrame = nullptr;
};

// The letters that a text drew, which it keeps so that the next frames draw them again without placing them or looking
// up their pictures, for as long as the text, where it lies and the page's generation stay the same. Its colour may
// change.
class DrawnLetters {
private:
    friend class Painter;

    const TextLayout* layout_ = nullptr;
    std::uint64_t arrangement_ = 0;
    Vec2 corner_{0, 0};
    float growth_ = 0;
    Affine toScreen_;
    float pixelsPerUnit_ = 0;
    bool snap_ = false;
    std::uint64_t generation_ = 0;  // none kept
    std::vector<std::array<Corner, 4>> quads_;
    std::vector<PictureUse> uses_;
};

}  // namespace twofold
