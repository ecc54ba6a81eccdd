/*
 * Has libqrencode turn a text into a symbol, then copies its modules into a larger square whose
 * border stays light.
 */
#include "engine/crypto/QrCode.h"

#include <qrencode.h>

#include <memory>

namespace twofold {

std::optional<QrCode> QrCode::Encode(const std::string& text, Correction correction) {
    constexpr int kSmallestVersionThatFits = 0;
    // The cast relies on Correction listing its levels in the order of QRecLevel.
    const auto level = static_cast<QRecLevel>(correction);
    // The library refuses an empty text, which is still a symbol: one without data, all padding.
    const auto encodeNothing = [level] {
        const std::unique_ptr<QRinput, decltype(&QRinput_free)> nothing(QRinput_new2(kSmallestVersionThatFits, level),
                                                                        QRinput_free);
        return nothing ? QRcode_encodeInput(nothing.get()) : nullptr;
    };
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> symbol(
        text.empty() ? encodeNothing() : QRcode_encodeString8bit(text.c_str(), kSmallestVersionThatFits, level),
        QRcode_free);
    if (!symbol) return std::nullopt;

    QrCode code;
    code.size_ = symbol->width + 2 * kQuietZone;
    // Every module starts out light, so the margin needs no writing.
    code.dark_.resize(static_cast<size_t>(code.size_ * code.size_));
    for (int y = 0; y < symbol->width; ++y) {
        for (int x = 0; x < symbol->width; ++x) {
            // Only the lowest bit tells dark from light. In a symbol 21 wide the side is 29, and
            // its first module lands at 4 * 29 + 4 = 120.
            code.dark_[static_cast<size_t>((y + kQuietZone) * code.size_ + x + kQuietZone)] =
                symbol->data[y * symbol->width + x] & 1;
        }
    }
    return code;
}

}  // namespace twofold
