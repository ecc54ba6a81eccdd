/*
 * Draws a small tile map through a camera into a bitmap and checks single pixels of it. Show
 * builds a world around the map, captures it and switches it off again, so that a later capture
 * would not include it.
 */
#include "engine/render/TileMap.h"

#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "support/engine/EngineTest.h"

namespace twofold {
namespace {

constexpr Pixel kGround{0, 255, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};

class TileMapTest : public EngineTest {
protected:
    // Shows 10 x 10 cells of the map, each 10 pixels wide, from `corner` on.
    Bitmap Show(const std::string& map, Vec2 corner) {
        Screen::SetSize({100, 100});
        Node* world = Build(R"(<node name="World"><TileMap map=")" + map +
                            R"("/><node name="Eye"><Camera view="10"/></node></node>)");
        // The camera looks at the middle of its 10 cells, so half the view is added to the corner.
        world->Find("Eye")->SetPosition(corner + Vec2(5));
        Bitmap picture = renderer.Capture();
        world->SetActive(false);
        return picture;
    }

    Renderer renderer;
};

TEST_F(TileMapTest, DrawsLargeAndFlippedPicturesFromOutOfViewOnEndlessGround) {
    AddAsset("art/half.svg", R"(<svg width="40" height="10"><rect width="20" height="10" fill="#f00"/></svg>)");
    AddAsset("maps/set.tsx",
             R"(<tileset><tile id="0"><image width="40" height="10" source="../art/half.svg"/></tile></tileset>)");
    AddAsset("maps/Small.tmx", R"(
        <map orientation="orthogonal" width="1" height="3" tilewidth="10" tileheight="10" backgroundcolor="#00ff00">
          <tileset firstgid="1" source="set.tsx"/>
          <layer name="Shown"><data encoding="csv">0,2147483649,1</data></layer>
          <layer name="Hidden" visible="0"><data encoding="csv">1,0,0</data></layer>
        </map>)");
    // The view starts at 1.2, so pixel 3 lies at 1.55 cells and pixel 18 at 3.05. The plain
    // picture is red from 0 to 2, its flipped copy (2147483649 is 2^31 + 1) from 2 to 4. Both hang
    // on column 0, which is out of view.
    const Bitmap picture = Show("Small", {1.2f, 0});
    EXPECT_EQ(picture.At(3, 95), kRed);
    EXPECT_EQ(picture.At(18, 95), kGround);
    EXPECT_EQ(picture.At(3, 85), kGround);
    EXPECT_EQ(picture.At(18, 85), kRed);
    // The hidden layer has its tile in this row and would turn the pixel red if it were drawn.
    EXPECT_EQ(picture.At(3, 75), kGround);
    EXPECT_EQ(picture.At(99, 0), kGround);
}

}  // namespace
}  // namespace twofold
