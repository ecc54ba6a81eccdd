#pragma once

#include <optional>
#include <string>
#include <vector>

namespace twofold {

// The square of dark and light modules that encodes a text, light margin included.
class QrCode {
public:
    // Scanners need this many light modules round the symbol.
    static constexpr int kQuietZone = 4;
    // How much damage the symbol survives, from least to most.
    enum class Correction { L, M, Q, H };

    // Nullopt for a text too long for a QR code. An empty text gives the smallest symbol, which holds nothing.
    static std::optional<QrCode> Encode(const std::string& text, Correction correction = Correction::M);

    // Modules per side.
    int Size() const { return size_; }
    // Counted from the top left.
    bool IsDark(int x, int y) const { return dark_[static_cast<size_t>(y * size_ + x)]; }

private:
    int size_ = 0;
    std::vector<bool> dark_;
};

}  // namespace twofold
