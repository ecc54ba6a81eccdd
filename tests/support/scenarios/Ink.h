#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace twofold {

class Text;

// Where a label puts ink, in canvas units: every pixel of its letters as drawn, their marks and their outline included.
// None while it shows nothing.
std::optional<Rect> InkOf(const Text& label);

// The same, only coarser and quicker: from below the letters' feet to the top of their capitals, side by side.
std::optional<Rect> LettersOf(const Text& label);

}  // namespace twofold
