/*
 * Turns the element tree of a map file into a TileMapData, and fails at the file and line of the
 * first fault. ReadMap takes the sizes first, because offsets, pictures and markers are divided by
 * the cell's size in pixels, and then the children in file order. A tileset adds its pictures and
 * notes which tile number stands for which; a layer looks its numbers up there. A tileset must
 * therefore come before the layers that use it.
 */
#include "engine/render/TmxReader.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <map>

#include "engine/assets/ReadValue.h"
#include "engine/core/Strings.h"

namespace twofold {
namespace {

// The upper bits of a tile's number.
constexpr uint32_t kFlippedX = 1u << 31;
constexpr uint32_t kFlippedY = 1u << 30;
constexpr uint32_t kRotated = 1u << 29;

constexpr std::string_view kArtFolder = "art/";
constexpr std::string_view kArtExtension = ".svg";

// The fallback is passed by value and doubles as the target, so it comes back unchanged when the
// attribute is absent.
template <class T>
T Read(const Element& element, std::string_view name, T absent) {
    if (const Attribute* attribute = element.Find(name)) ReadValue(*attribute, absent);
    return absent;
}

template <class T>
T Read(const Element& element, std::string_view name) {
    element.Required(name);
    return Read(element, name, T{});
}

// Map, cell and picture sizes all pass through here. The cell's size later divides, and the map's
// size gives the row length, so zero must not get through.
Cell ReadSize(const Element& element, std::string_view width, std::string_view height) {
    const Cell size{Read<int>(element, width), Read<int>(element, height)};
    if (size.x <= 0 || size.y <= 0) element.where.Fail(fmt::format("{} and {} must be above 0", width, height));
    return size;
}

// Takes the first child with that tag; further ones are ignored.
const Element& Child(const Element& parent, std::string_view tag) {
    const auto child = std::ranges::find(parent.children, tag, &Element::tag);
    if (child == parent.children.end()) parent.where.Fail(fmt::format("<{}> needs a <{}>", parent.tag, tag));
    return *child;
}

// The file that an element's "source" names, which is relative to the element's own file.
std::string SourceOf(const Element& element) {
    // In "maps/town.tmx", the source "../art/tree.svg" gives "art/tree.svg". The generic form
    // keeps forward slashes on every platform, which the folder check in ReadPicture needs.
    const auto folder = std::filesystem::path(*element.where.file).parent_path();
    return (folder / element.Required("source")).lexically_normal().generic_string();
}

// Serves a single read, since ReadMap moves the map out at its end. It keeps only a reference to
// the file reader, which must outlive it.
class TmxReader {
public:
    explicit TmxReader(const AssetFileReader& readFile) : readFile_(readFile) {}

    TileMapData ReadMap(const Element& root) {
        if (root.tag != "map" || root.Required("orientation") != "orthogonal" || Read(root, "infinite", 0) != 0) {
            root.where.Fail("expected an orthogonal <map> of fixed size");
        }
        map_.size = ReadSize(root, "width", "height");
        cellPixels_ = ReadSize(root, "tilewidth", "tileheight");
        if (root.Find("backgroundcolor")) map_.background = Read<Color>(root, "backgroundcolor");
        for (const Element& child : root.children) {
            if (child.tag == "tileset") {
                ReadTileset(child);
            } else if (child.tag == "layer") {
                ReadLayer(child);
            } else if (child.tag == "objectgroup") {
                ReadMarkers(child);
            } else if (child.tag == "group" || child.tag == "imagelayer") {
                // These fail because their content would otherwise be missing from the map without
                // a word. Any other unknown tag is passed over.
                child.where.Fail(fmt::format("<{}> is not supported", child.tag));
            }
        }
        return std::move(map_);
    }

private:
    // The editor measures in pixels with y down.
    Vec2 ReadOffset(const Element& element, std::string_view x, std::string_view y) const {
        // With cells of 32 pixels, an offset of 16 right and 32 down becomes (0.5, -1).
        return Vec2{Read(element, x, 0.0f), -Read(element, y, 0.0f)} / cellPixels_;
    }

    void ReadTileset(const Element& reference) {
        const int firstNumber = Read<int>(reference, "firstgid");
        const std::string file = SourceOf(reference);
        auto bytes = readFile_(file);
        if (!bytes) reference.where.Fail("no tileset " + file);

        // Parsed under its own name, so that the pictures in it are found relative to the tileset
        // and not to the map.
        const Element tileset = Element::Parse({.file = file, .bytes = std::move(*bytes)});
        Vec2 offset{};
        for (const Element& child : tileset.children) {
            if (child.tag == "image") child.where.Fail("a tileset must be a collection of pictures");
            // Applies to the tiles that follow it, as each picture is read with the offset known
            // by then.
            if (child.tag == "tileoffset") offset = ReadOffset(child, "x", "y");
            if (child.tag != "tile") continue;
            // With a first number of 5, the tile with id 2 is number 7 in the layers. The value is
            // the index that the picture is about to get, so it must be taken before the push. The
            // sum is made in 64 bits and cannot overflow.
            pictureOfNumber_[int64_t{firstNumber} + Read<int>(child, "id")] = static_cast<int>(map_.pictures.size());
            map_.pictures.push_back(ReadPicture(Child(child, "image"), offset));
        }
    }

    TileMapData::Picture ReadPicture(const Element& image, Vec2 offset) const {
        const std::string file = SourceOf(image);
        // The bytes are read only to learn that the picture exists, so that a missing one is
        // reported at the element that names it.
        if (!file.starts_with(kArtFolder) || !file.ends_with(kArtExtension) || !readFile_(file)) {
            image.where.Fail("no picture " + file);
        }
        const Vec2 size = Vec2(ReadSize(image, "width", "height")) / cellPixels_;
        // "art/tree.svg" has 12 characters, less 4 and 4, which leaves "tree" as the sprite's
        // name. The prefix and the ending cannot overlap, so the length is never below 0.
        const size_t length = file.size() - kArtFolder.size() - kArtExtension.size();
        return {file.substr(kArtFolder.size(), length), {offset, offset + size}};
    }

    void ReadLayer(const Element& element) {
        TileMapData::Layer layer{.name = element.Required("name"),
                                 .visible = Read(element, "visible", 1) != 0,
                                 .offset = ReadOffset(element, "offsetx", "offsety")};
        const Element& data = Child(element, "data");
        if (Read<std::string>(data, "encoding", "") != "csv") data.where.Fail("a layer must be stored as CSV");

        // Moves along with the numbers, so that a bad one is reported at its own line of the text.
        // Each step counts only the newlines since the last number, which relies on the pieces
        // being views into that text. An empty piece adds no lines, and ReadTile then refuses it.
        SourceLine where = data.where;
        const char* counted = data.text.data();
        for (std::string_view number : Split(data.text, ',')) {
            if (!number.empty()) {
                where.line += static_cast<int>(std::count(counted, number.data(), '\n'));
                counted = number.data();
            }
            layer.tiles.push_back(ReadTile(number, where));
        }
        // TileAt indexes the tiles by the map's size without checking their count, so a short
        // layer must not get past here. The product is made in 64 bits because two large sizes can
        // exceed an int.
        if (const int64_t cells = int64_t{map_.size.x} * map_.size.y; std::ssize(layer.tiles) != cells) {
            data.where.Fail(fmt::format("the layer has {} tiles for {} cells", layer.tiles.size(), cells));
        }
        map_.layers.push_back(std::move(layer));
    }

    TileMapData::Tile ReadTile(std::string_view text, const SourceLine& where) const {
        // Unsigned, since a flip sets the highest bit. A number beyond 32 bits is an error, and so
        // is one with anything after its digits, such as "12x".
        uint32_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size()) {
            where.Fail(fmt::format("\"{}\" is not a tile number", text));
        }
        if (number == 0) return {};
        if (number & kRotated) where.Fail("tiles may be flipped but not rotated");
        // The flip bits are cleared before the search: 2147483655 is 2^31 + 7, which is tile 7
        // flipped in x.
        const auto picture = pictureOfNumber_.find(number & ~(kFlippedX | kFlippedY));
        if (picture == pictureOfNumber_.end()) where.Fail(fmt::format("no tileset holds tile {}", text));
        return {picture->second, (number & kFlippedX) != 0, (number & kFlippedY) != 0};
    }

    void ReadMarkers(const Element& group) {
        const Vec2 topLeft = Vec2{0, map_.size.y} + ReadOffset(group, "offsetx", "offsety");
        for (const Element& object : group.children) {
            if (object.tag != "object") continue;
            const std::string& name = object.Required("name");
            // Names are unique across all object groups of the map, because FindMarker would only
            // ever find the first.
            if (map_.FindMarker(name)) object.where.Fail("a second marker named " + name);
            const Vec2 size = Vec2{Read(object, "width", 0.0f), Read(object, "height", 0.0f)} / cellPixels_;
            // The object's y is its upper edge, while a marker's position is its lower left
            // corner, so the height comes off. In a map 10 cells high with cells of 32 pixels, an
            // object at (64, 96) that is 32 high lies at 10 - 3 - 1 = 6, so at (2, 6). A point has
            // no height and stays where it is.
            const Vec2 position = topLeft + ReadOffset(object, "x", "y") - Vec2{0, size.y};
            map_.markers.push_back({name, position, size, object.where.line});
        }
    }

    const AssetFileReader& readFile_;
    TileMapData map_;
    Vec2 cellPixels_{};
    // From a tile's number without its flip bits to its index in the map's pictures, shared by all
    // tilesets.
    std::map<int64_t, int> pictureOfNumber_;
};

}  // namespace

TileMapData ReadTmx(const AssetFile& file, const AssetFileReader& readFile) {
    return TmxReader(readFile).ReadMap(Element::Parse(file));
}

}  // namespace twofold
