#pragma once

#include <string>

#include "engine/crypto/QrCode.h"
#include "engine/render/Sprite.h"

namespace twofold::QRGenerator {

inline constexpr int PIXELS_PER_MODULE = 20;

// The picture of a QR code, to be shown on a light plate since it has no margin of its own.
// Null for a text too long for one; an empty text gives the smallest code, which holds nothing.
SpritePtr EncodeString(const std::string& text, Color dark = {0, 0, 0, 1}, Color light = {},
                       QrCode::Correction correction = QrCode::Correction::L);

}  // namespace twofold::QRGenerator
