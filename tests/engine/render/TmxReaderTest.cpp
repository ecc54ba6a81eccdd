/*
 * Reads a small map and its tileset from strings and checks the resulting cells, areas and
 * markers, then the message for each of a list of faults. ReadWith feeds both texts to the reader
 * after swapping one piece of them, so every fault starts from the same sound map. The line
 * numbers in the expected messages count the lines of these strings, so adding a line to either
 * one shifts them.
 */
#include "engine/render/TmxReader.h"

#include <gmock/gmock.h>

namespace twofold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* kMap = R"(<map orientation="orthogonal" width="3" height="2" tilewidth="10" tileheight="10">
 <tileset firstgid="1" source="set.tsx"/>
 <layer name="Trees" visible="0" offsety="5">
  <data encoding="csv">
5,0,0,
2147483653,0,5
</data>
 </layer>
 <objectgroup>
  <object name="Start" x="10" y="20"><point/></object>
  <object name="Area" x="10" y="0" width="20" height="5"/>
 </objectgroup>
</map>)";

constexpr const char* kTileset = R"(<tileset><tileoffset x="-5" y="5"/>
 <tile id="4"><image width="20" height="30" source="../art/land/tree.svg"/></tile>
</tileset>)";

// Reads the map with one piece of it, or of its tileset, replaced.
TileMapData ReadWith(std::string_view before = "<map", std::string_view after = "<map") {
    // Replaces the first match only and leaves a text without a match as it is, so one pair of
    // strings can aim at either file.
    const auto edit = [&](std::string text) {
        const size_t place = text.find(before);
        return place == text.npos ? text : text.replace(place, before.size(), after);
    };
    return ReadTmx({.file = "maps/m.tmx", .bytes = edit(kMap)},
                   [&](std::string_view file) -> std::optional<std::string> {
                       // Names arrive resolved against the file that mentions them:
                       // ../art/land/tree.svg in maps/set.tsx is asked for as art/land/tree.svg.
                       if (file == "maps/set.tsx") return edit(kTileset);
                       if (file == "art/land/tree.svg") return "";
                       return std::nullopt;
                   });
}

TEST(TmxReader, TurnsPixelsFromTheTopIntoCellsFromTheBottom) {
    const TileMapData map = ReadWith();
    // The first CSV row is the top one, so its 5 lands in cell (0, 1). Tile 5 is id 4 plus the
    // firstgid of 1, and 2147483653 is the same tile with the flip bit 2^31 set.
    EXPECT_THAT(map.PaintedCells("Trees"), ElementsAre(Cell{0, 0}, Cell{0, 1}, Cell{2, 0}));
    const TileMapData::Layer& trees = map.layers.at(0);
    EXPECT_FALSE(trees.visible);
    EXPECT_EQ(trees.offset, Vec2(0, -0.5f));
    EXPECT_TRUE(map.TileAt(trees, {0, 0}).flippedX);
    EXPECT_FALSE(map.TileAt(trees, {0, 1}).flippedX);
    EXPECT_FALSE(map.TileAt(trees, {3, 1}).IsPainted());
    EXPECT_EQ(map.pictures.at(0).sprite, "land/tree");
    // 20 x 30 pixels make 2 x 3 cells, moved by the tile offset half a cell left and, as y now
    // points up, half a cell down.
    EXPECT_EQ(map.pictures.at(0).area, (Rect{{-0.5f, -0.5f}, {1.5f, 2.5f}}));
    // The map is 2 cells high, so y = 20 pixels from the top becomes 2 - 2 = 0.
    EXPECT_EQ(map.FindMarker("Start")->position, Vec2(1, 0));
    EXPECT_EQ(map.FindMarker("Area")->Area(), (Rect{{1, 1.5f}, {3, 2}}));
}

TEST(TmxReader, FaultsNameTheirFileAndLine) {
    // Each case holds the piece to replace, its replacement and a part of the expected message.
    // 536870917 is 2^29 + 5, tile 5 with the bit that swaps its axes.
    const std::array<const char*, 3> cases[] = {
        {"orthogonal", "isometric", "maps/m.tmx:1: expected an orthogonal"},
        {"tilewidth=\"10\"", "tilewidth=\"0\"", "maps/m.tmx:1: tilewidth"},
        {"set.tsx", "other.tsx", "maps/m.tmx:2: no tileset maps/other.tsx"},
        {"tree.svg", "bush.svg", "maps/set.tsx:2: no picture art/land/bush.svg"},
        {"csv", "base64", "maps/m.tmx:4: a layer must be stored as CSV"},
        {"5,0,0,", "5,0,", "maps/m.tmx:4: the layer has 5 tiles for 6 cells"},
        {"5,0,0,", "5,x,0,", "maps/m.tmx:5: \"x\" is not a tile number"},
        {"2147483653", "9", "maps/m.tmx:6: no tileset holds tile 9"},
        {"2147483653", "536870917", "maps/m.tmx:6: tiles may be flipped but not rotated"},
        {"\"Area\"", "\"Start\"", "maps/m.tmx:11: a second marker named Start"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { ReadWith(fault[0], fault[1]); }, ThrowsMessage<ContentError>(HasSubstr(fault[2])));
    }
}

}  // namespace
}  // namespace twofold
