/*
 * Draws a QR code as a sprite, one square of pixels per module, leaving out the quiet zone that
 * the encoder includes.
 */
#include "foundation/util/QRGenerator.h"

namespace twofold::QRGenerator {

SpritePtr EncodeString(const std::string& text, Color dark, Color light, QrCode::Correction correction) {
    const std::optional<QrCode> code = QrCode::Encode(text, correction);
    if (!code) return nullptr;
    // The quiet zone lies on both sides, hence twice: 21 modules without it make 420 pixels.
    const int side = (code->Size() - 2 * QrCode::kQuietZone) * PIXELS_PER_MODULE;
    const Pixel ink = ToPixel(dark);
    // Pixel 45 lies in column 45 / 20 = 2, shifted past the quiet zone.
    const auto moduleAt = [](int pixel) { return pixel / PIXELS_PER_MODULE + QrCode::kQuietZone; };
    Bitmap picture(side, side, ToPixel(light));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (code->IsDark(moduleAt(x), moduleAt(y))) picture.At(x, y) = ink;
        }
    }
    return Sprite::FromPixels("QR code", std::move(picture));
}

}  // namespace twofold::QRGenerator
