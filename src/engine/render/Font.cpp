/*
 * Finds the glyph for a character, measures advances and kerning in ems, and draws glyphs into
 * pictures with FreeType. Font keeps one State, whose faces open on first need and whose lookups
 * are cached. Find and Kerning work on that State without a lock; only Draw makes provision for
 * other threads, by giving each its own Drawer. Such a thread relies on the font files that the
 * owner thread located and mapped when it found the glyph.
 */
#include "engine/render/Font.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/StyleSheet.h"

namespace twofold {
namespace {

using FaceChoice = StyleSheet::Face;

// Every thread's faces and the shaper read one mapping of the file, not one each: the pages that they touch would
// otherwise count once for every thread that draws glyphs.
struct FontFile {
    std::string path;
    int index = 0;
    const FT_Byte* bytes = nullptr;
    FT_Long size = 0;

    // False when the file cannot be read. The mapping is kept for the life of the process, as other threads' faces
    // read it for as long as theirs.
    bool Map() {
        // Later calls reuse the mapping; after a failure bytes is still null, so the next call
        // tries again.
        if (bytes) return true;
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return false;
        struct stat status{};
        void* mapped = MAP_FAILED;
        // An empty file cannot be mapped, so it counts as unreadable.
        if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
            mapped = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
        }
        // The mapping outlasts the descriptor.
        close(descriptor);
        if (mapped == MAP_FAILED) return false;
        bytes = static_cast<const FT_Byte*>(mapped);
        size = static_cast<FT_Long>(status.st_size);
        return true;
    }
};

// When nothing matches, the path stays empty; Map then fails on it, and State::Face reports the
// missing font.
FontFile Locate(FcConfig* config, const FaceChoice& choice) {
    FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, choice.family.c_str(), FC_STYLE, FcTypeString,
                                       choice.style.c_str(), nullptr);
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* found = FcFontList(config, wanted, fields);
    FontFile file;
    FcChar8* path = nullptr;
    if (found && found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) == FcResultMatch) {
        // The string belongs to the font set, so it is copied before the set is destroyed.
        file.path = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
    }
    if (found) FcFontSetDestroy(found);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(wanted);
    return file;
}

// Reading the system's font configuration takes milliseconds, so it is read once, for all faces.
std::vector<FontFile> LocateAll(const std::vector<FaceChoice>& faces) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    std::vector<FontFile> files;
    // Adds an entry even for a font that was not found, so a face's number is also the index of
    // its file.
    for (const FaceChoice& face : faces) files.push_back(Locate(config, face));
    if (config) FcConfigDestroy(config);
    return files;
}

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

// Keeps the coverage as alpha over white. A glyph of 10 by 12 pixels becomes a picture of 12 by
// 14, and left and top move out by one to match the margin. A glyph without ink, such as a space,
// gives an empty picture.
GlyphPicture ToPicture(const FT_BitmapGlyphRec& drawn) {
    const int width = static_cast<int>(drawn.bitmap.width);
    const int height = static_cast<int>(drawn.bitmap.rows);
    if (width == 0 || height == 0) return {};
    // The clear margin keeps the edge soft when the glyph is drawn between pixels.
    GlyphPicture picture{Bitmap(width + 2, height + 2, {255, 255, 255, 0}), drawn.left - 1, drawn.top + 1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.bitmap.At(x + 1, y + 1).a = drawn.bitmap.buffer[y * drawn.bitmap.pitch + x];
        }
    }
    return picture;
}

// `thickening` is in ems.
GlyphPicture DrawWith(FT_Face face, FT_Stroker stroker, float thickening, Glyph glyph, float size, float outline,
                      float shift) {
    // A nominal request sets the em itself to this size; with resolutions of 0 the values count as
    // pixels.
    FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_NOMINAL, ToFixed(size), ToFixed(size), 0, 0};
    if (FT_Request_Size(face, &request) != 0) return {};
    // Emboldening and stroking need an outline, so embedded bitmaps are refused. Hinting would
    // pull the outline to the pixel grid.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Pos bolder = ToFixed(thickening * size);
    if (bolder > 0) FT_Outline_Embolden(&face->glyph->outline, bolder);
    // Emboldening grows the outline to the right and upwards, so half of it is taken back to keep
    // the glyph centred. At size 50, a thickening of 0.02 is one pixel, or 64 units, and the glyph
    // moves back by 32. This must come before FT_Get_Glyph, which copies the outline.
    FT_Outline_Translate(&face->glyph->outline, ToFixed(shift) - bolder / 2, -bolder / 2);

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
    if (outline > 0) {
        FT_Stroker_Set(stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border alone, which when filled covers the letter and its outline as one
        // shape. The stroked glyph replaces the plain one.
        FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
    }
    GlyphPicture picture;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    // On success the bitmap has replaced the outline in shape, and on failure the outline is still
    // there, so this one call frees either.
    FT_Done_Glyph(shape);
    return picture;
}

// FreeType's objects belong to one thread each: another thread that draws glyphs opens the faces for itself.
struct Drawer {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::vector<FT_Face> faces;

    Drawer() {
        if (FT_Init_FreeType(&library) != 0 || FT_Stroker_New(library, &stroker) != 0)
            throw std::runtime_error("The font library cannot be started.");
    }
    ~Drawer() {
        // The stroker goes before the library that it was made from; closing the library also
        // closes the faces.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
    Drawer(const Drawer&) = delete;
    Drawer& operator=(const Drawer&) = delete;

    // Opens a face at its first use in this thread. The file must already be mapped, as nothing
    // here calls Map.
    FT_Face Open(std::size_t number, const FontFile& file, const FaceChoice& choice) {
        if (faces.size() <= number) faces.resize(number + 1);
        if (!faces[number] && FT_New_Memory_Face(library, file.bytes, file.size, file.index, &faces[number]) != 0) {
            faces[number] = nullptr;
            throw std::runtime_error(fmt::format("The font {} cannot be opened.", choice.family));
        }
        return faces[number];
    }
};

}  // namespace

// What the owner thread works with. Every face has a slot from the start, null until Face opens
// it, and the number of a slot is what Glyph stores as its face.
struct Font::State {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    // As the style sheet names them, and what is opened of them.
    std::vector<FaceChoice> choices;
    std::vector<FT_Face> faces;
    // Absent until the first face is opened.
    std::optional<std::vector<FontFile>> files;
    hb_font_t* shaper = nullptr;  // of the first face; Chinese is not kerned
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> kernings;

    ~State() {
        hb_font_destroy(shaper);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    // Opening the first face also makes the shaper, so anything that shapes must have gone through
    // here with number 0 before.
    FT_Face Face(std::size_t number) {
        if (faces[number]) return faces[number];
        const FaceChoice& choice = choices[number];
        if (!files) files = LocateAll(choices);
        FontFile& file = (*files)[number];
        if (!file.Map() || FT_New_Memory_Face(library, file.bytes, file.size, file.index, &faces[number]) != 0) {
            throw std::runtime_error(
                fmt::format("The font {} is missing: install the package {}.", choice.family, choice.package));
        }
        if (number == 0) OpenShaper(file);
        return faces[number];
    }

    void OpenShaper(const FontFile& file) {
        // No destroy callback is given, since the mapping is never released.
        hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(file.bytes), static_cast<unsigned>(file.size),
                                         HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(file.index));
        shaper = hb_font_create(face);
        // The font holds its face and the face its blob, so only the local references are dropped
        // here.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }

    // Tries the faces in the style sheet's order and opens each only when those before it lack the
    // character. One that no face has opens them all and gets glyph 0 of the first face, the
    // font's sign for a missing glyph.
    Glyph LookUp(char32_t character) {
        for (std::uint16_t number = 0; number < faces.size(); ++number) {
            if (const FT_UInt index = FT_Get_Char_Index(Face(number), character)) return Measure(number, index);
        }
        return Measure(0, 0);
    }

    Glyph Measure(std::uint16_t number, FT_UInt index) {
        FT_Fixed advance = 0;
        // Unscaled advances are in font units, so dividing by the units per em makes them fit
        // every size: 600 of 1000 gives 0.6.
        FT_Get_Advance(faces[number], index, FT_LOAD_NO_SCALE, &advance);
        return {number, static_cast<std::uint16_t>(index), static_cast<float>(advance) / faces[number]->units_per_EM};
    }

    // Kerning is how far shaping the two together changes the advance of the first. The shaper's
    // scale is left at its default, font units, so -80 at 1000 units per em gives -0.08. Needs the
    // shaper, and so an opened first face.
    float ShapePair(char32_t first, char32_t second) const {
        const std::array<hb_codepoint_t, 2> pair{first, second};
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_codepoints(buffer, pair.data(), 2, 0, 2);
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
        hb_shape(shaper, buffer, nullptr, 0);
        hb_position_t change = 0;
        // A pair that became a ligature is drawn as its two letters, unkerned.
        if (hb_buffer_get_length(buffer) == 2) {
            change = hb_buffer_get_glyph_positions(buffer, nullptr)->x_advance -
                     hb_font_get_glyph_h_advance(shaper, hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint);
        }
        hb_buffer_destroy(buffer);
        return static_cast<float>(change) / faces[0]->units_per_EM;
    }
};

Font& Font::Shared() {
    // Made on the first call, whose thread becomes the owner.
    static Font font;
    return font;
}

Font::Font() : state_(std::make_unique<State>()), owner_(std::this_thread::get_id()) {
    state_->choices = Assets::Require<StyleSheet>(StyleSheet::kPath)->Faces();
    if (state_->choices.empty()) {
        throw ContentError(StyleSheet::kKind.FileOf(StyleSheet::kPath), 0, "names no <face> to set text in");
    }
    state_->faces.resize(state_->choices.size());
    if (FT_Init_FreeType(&state_->library) != 0 || FT_Stroker_New(state_->library, &state_->stroker) != 0) {
        throw std::runtime_error("The font library cannot be started.");
    }
}

Font::~Font() = default;

// A character that no face has is remembered too, so the search through all faces happens once for
// it.
Glyph Font::Find(char32_t character) {
    const auto known = state_->glyphs.find(character);
    if (known != state_->glyphs.end()) return known->second;
    return state_->glyphs.emplace(character, state_->LookUp(character)).first->second;
}

float Font::Kerning(char32_t first, char32_t second) {
    // The first character fills the upper 32 bits, so AV and VA are separate entries.
    const std::uint64_t pair = std::uint64_t{first} << 32 | second;
    const auto known = state_->kernings.find(pair);
    if (known != state_->kernings.end()) return known->second;
    // Only pairs wholly in the first face are shaped. The lookup also ensures that this face, and
    // with it the shaper, is open before ShapePair runs.
    if (Find(first).face != 0 || Find(second).face != 0) return 0;
    return state_->kernings[pair] = state_->ShapePair(first, second);
}

GlyphPicture Font::Draw(Glyph glyph, float size, float outline, float shift) {
    const FaceChoice& choice = state_->choices[glyph.face];
    if (std::this_thread::get_id() == owner_) {
        // The owner draws with the same faces that it measures with.
        return DrawWith(state_->Face(glyph.face), state_->stroker, choice.thickening, glyph, size, outline, shift);
    }
    // Made when a thread first draws and destroyed when that thread ends, so its faces are opened
    // once per thread, not once per glyph.
    thread_local Drawer drawer;
    // A glyph from Find names a face that the owner has opened, so its file is already located and
    // mapped.
    return DrawWith(drawer.Open(glyph.face, state_->files.value()[glyph.face], choice), drawer.stroker,
                    choice.thickening, glyph, size, outline, shift);
}

}  // namespace twofold
