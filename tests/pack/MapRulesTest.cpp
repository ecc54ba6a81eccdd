/*
 * Builds a small valid map and checks that CheckMapRules accepts it, then breaks it in one way at
 * a time and expects a ContentError whose text names the fault. The number after "m.tmx:" in a
 * message is the last value of the marker concerned, so Start reports as 1 and Camera as 5.
 */
#include "pack/maps/MapRules.h"

#include <gmock/gmock.h>

namespace twofold {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A straight road five cells wide, with one fight on it.
struct Duel {
    Duel() {
        map.size = {40, 28};
        map.layers.push_back({.name = "Walkable", .visible = false, .tiles = std::vector<TileMapData::Tile>(40 * 28)});
        for (int x = 11; x <= 28; ++x) PaintColumn(x, 0);
        map.markers = {{"Start", {11, 19}, {}, 1},
                       {"Spawn1", {20, 17}, {}, 2},
                       {"End", {27, 17}, {}, 3},
                       {"EndTrigger", {27, 15}, {2, 5}, 4},
                       {"Camera", {0, -4.8f}, {40, 56}, 5}};
    }

    // Rows are stored from the top down while cells count up from the bottom, hence 27 - y. Cell
    // (11, 15) is tile (27 - 15) * 40 + 11 = 491.
    void Paint(Cell cell, int picture) { map.layers[0].tiles[(27 - cell.y) * 40 + cell.x].picture = picture; }
    void PaintColumn(int x, int picture) {
        for (int y = 15; y <= 19; ++y) Paint({x, y}, picture);
    }
    // The name must be on the map, because the result of the search is dereferenced without a look
    // at the end.
    MapMarker& Marker(const char* name) { return *std::ranges::find(map.markers, name, &MapMarker::name); }
    void Check() const { CheckMapRules("m.tmx", id, map); }

    TileMapData map;
    int id = 1000;
};

TEST(MapRules, EachBrokenRuleIsReportedAtItsMarker) {
    EXPECT_NO_THROW(Duel().Check());

    // Clearing column 24 leaves cell (27, 17) painted but cuts the road across its whole height,
    // and the fault is reported at End.
    const std::pair<void (*)(Duel&), const char*> cases[] = {
        {[](Duel& d) { d.Paint({11, 15}, -1); }, "m.tmx:1: Start needs cell (11, 15)"},
        {[](Duel& d) { d.Paint({21, 18}, -1); }, "m.tmx:2: Spawn1 needs cell (21, 18)"},
        {[](Duel& d) { d.PaintColumn(24, -1); }, "m.tmx:3: End needs cell (27, 17)"},
        {[](Duel& d) { d.id = 3001; }, "Spawn1 needs cell (20, 14)"},
        {[](Duel& d) { d.id = 0; }, "needs a marker named Spawn2"},
        {[](Duel& d) { d.map.markers.push_back({"Spawn2", {}, {}, 6}); }, "m.tmx:6: Spawn2 is one more"},
        {[](Duel& d) { d.Marker("Spawn1").position.x = 20.5f; }, "not on whole coordinates"},
        {[](Duel& d) { d.Marker("Spawn1").position.x = 17; }, "Spawn1 lies within"},
        {[](Duel& d) { d.Marker("EndTrigger").position.x = 28; }, "does not cover the end cell"},
        {[](Duel& d) { d.Marker("EndTrigger") = {"EndTrigger", {22, 15}, {7, 5}}; }, "reaches into the fight"},
        {[](Duel& d) { d.Marker("EndTrigger") = {"EndTrigger", {}, {30, 20}}; }, "covers (0, 0)"},
        {[](Duel& d) { d.Marker("Camera").size.x = 41; }, "m.tmx:5: Camera shows what lies beyond"},
        {[](Duel& d) { d.Marker("Camera").size.y = 40; }, "too tight"},
        {[](Duel& d) { d.map.layers[0].visible = true; }, "hidden layer named Walkable"},
    };
    for (const auto& [spoil, message] : cases) {
        // A fresh map for each case, so that one case's damage cannot raise the fault that the
        // next one expects.
        Duel duel;
        spoil(duel);
        EXPECT_THAT([&] { duel.Check(); }, ThrowsMessage<ContentError>(HasSubstr(message))) << message;
    }
}

}  // namespace
}  // namespace twofold
