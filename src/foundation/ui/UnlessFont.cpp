/*
 * Collects the distinct characters of a text once at creation, then asks the shared font for each
 * of them on every update.
 */
#include "foundation/ui/UnlessFont.h"

#include <unordered_set>

#include "engine/assets/TextAsset.h"
#include "engine/core/Utf8.h"
#include "engine/render/Font.h"
#include "engine/scene/Binder.h"
#include "foundation/resources/UResources.h"

namespace twofold {

void UnlessFont::Bind(Binder& bind) {
    bind.Field("fontStr", fontStr);
}

void UnlessFont::OnCreate() {
    if (fontStr.empty()) {
        if (const auto text = UResources::Load<TextAsset>(kDefaultText)) fontStr = text->text;
    }
    std::unordered_set<char32_t> seen;
    // DecodeUtf8 moves the position past the character it reads, so the loop header has no step of
    // its own.
    for (std::size_t position = 0; position < fontStr.size();) {
        const char32_t character = DecodeUtf8(fontStr, position);
        // The second member tells whether the character was new, so "abca" is kept as a, b, c.
        if (seen.insert(character).second) characters_.push_back(character);
    }
}

void UnlessFont::OnUpdate() {
    Font& font = Font::Shared();
    for (const char32_t character : characters_) font.Find(character);
}

TWOFOLD_COMPONENT(UnlessFont);

}  // namespace twofold
