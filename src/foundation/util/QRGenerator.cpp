#include "foundation/util/QRGenerator.h"

#include "engine/crypto/QrCode.h"

namespace twofold::QRGenerator {

SpritePtr EncodeString(const std::string& text, Color dark, Color light) {
    const std::optional<QrCode> code = QrCode::Encode(text);
    if (!code) return nullptr;
    const int side = code->Size() * PIXELS_PER_MODULE;
    const Pixel ink = ToPixel(dark);
    Bitmap picture(side, side, ToPixel(light));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (code->IsDark(x / PIXELS_PER_MODULE, y / PIXELS_PER_MODULE)) picture.At(x, y) = ink;
        }
    }
    return Sprite::FromPixels("QR code", std::move(picture));
}

}  // namespace twofold::QRGenerator
