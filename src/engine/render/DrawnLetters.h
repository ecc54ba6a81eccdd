#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/TextureAtlas.h"

namespace twofold {

class TextLayout;

// The letters that a text drew, which it keeps so that the next frames draw them again without placing them or looking
// up their pictures, for as long as the text and where it lies stay the same and the page still holds their pictures.
// Its colour may change.
class DrawnLetters {
private:
    friend class Painter;

    const TextLayout* layout_ = nullptr;  // none kept
    std::uint64_t arrangement_ = 0;
    Vec2 corner_{0, 0};
    float growth_ = 0;
    Affine toScreen_;
    float pixelsPerUnit_ = 0;
    bool snap_ = false;
    std::vector<std::array<Corner, 4>> quads_;
    std::vector<AtlasHandle> pictures_;
};

}  // namespace twofold
