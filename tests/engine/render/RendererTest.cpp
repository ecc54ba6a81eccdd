#include "engine/render/Renderer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <functional>
#include <future>

#include "engine/core/Parallel.h"
#include "engine/core/Random.h"
#include "engine/device/Screen.h"
#include "engine/device/Surface.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/Particles.h"
#include "engine/render/TexturePage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/engine/EngineTest.h"

namespace twofold {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr Pixel kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// A screen of 200 x 200 pixels, a canvas unit to the pixel and 20 pixels to the cell.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        Screen::SetSize({200, 200});
        AddAsset("art/test/White.svg",
                 R"(<svg width="128" height="128"><path d="M0 0h128v128H0z" fill="#fff"/></svg>)");
        AddAsset("art/test/Frame.svg", R"(<svg width="30" height="30" data-slice="10 10 10 10">
            <path d="M0 0h30v30H0z" fill="#f00"/><path d="M10 10h10v10H10z" fill="#0f0"/></svg>)");
    }

    Node* Interface(const std::string& xml) {
        return Build(R"(<node><Canvas reference="200 200"/>)" + xml + "</node>");
    }
    Node* World(const std::string& xml) {
        return Build(R"(<node><node name="Camera"><Camera view="10 10"/><FollowCamera/></node>)" + xml + "</node>");
    }
    void Shoot() { shot = renderer.Capture(); }
    // The pictures that frames make while the node grows through these scales.
    int PicturesMadeGrowing(Node& node, std::initializer_list<float> scales) {
        const int before = renderer.PicturesDrawn();
        for (const float scale : scales) {
            node.SetScale(scale);
            renderer.Prepare();
        }
        return renderer.PicturesDrawn() - before;
    }
    // In pixels from the centre, y up.
    Pixel At(int x, int y) const { return shot.At(100 + x, 99 - y); }

    static std::string TouchedAt(Vec2 fromCentre) {
        std::vector<PlacedGraphic> graphics;
        CollectGraphics(graphics);
        std::string name;
        for (const PlacedGraphic& entry : graphics) {
            if (entry.Catches(fromCentre + 100.0f)) name = entry.graphic->GetNode()->Name();
        }
        return name;
    }

    Renderer renderer;
    Bitmap shot;
};

TEST_F(RendererTest, CanvasOrderClipAndGroupsHoldForDrawingAndTouchAlike) {
    Interface(R"(
        <node size="40 40"><Clip/>
          <image name="Clipped" size="100 100" color="#f00" touch="true"/>
          <image name="Popup" pos="60 0" size="20 20" color="#00f" touch="true"><Canvas order="5"/></image>
        </node>
        <image name="Later" pos="70 0" size="20 20" color="#0f0" touch="true"/>
        <node><CanvasGroup alpha="0.5" blocksTouches="false"/><image pos="0 70" size="20 20" touch="true"/></node>)");
    Shoot();
    EXPECT_EQ(At(19, 19), kRed);
    EXPECT_EQ(At(20, 0), kBlack);
    EXPECT_EQ(At(65, 0), kBlue);
    EXPECT_EQ(At(75, 0), kGreen);
    EXPECT_NEAR(At(0, 70).r, 128, 2);
    EXPECT_EQ(renderer.DrawCalls(), 1);

    EXPECT_EQ(TouchedAt({19, 19}), "Clipped");
    EXPECT_EQ(TouchedAt({25, 0}), "");
    EXPECT_EQ(TouchedAt({65, 0}), "Popup");
    EXPECT_EQ(TouchedAt({0, 70}), "");
}

TEST_F(RendererTest, ImagesSliceFillAndTurnGrey) {
    Interface(R"(
        <image pos="0 70" size="160 50" sprite="test/Frame"/>
        <image pos="0 20" size="100 10" filled="horizontal" amount="0.25"/>
        <image pos="-50 -50" size="60 60" filled="radial" amount="0.25"/>
        <image pos="50 -50" size="60 60" sprite="test/Frame" grey="true"/>)");
    Shoot();
    EXPECT_EQ(At(-71, 70), kRed);
    EXPECT_EQ(At(-62, 70), kGreen);
    EXPECT_EQ(At(-26, 20), kWhite);
    EXPECT_EQ(At(-25, 20), kBlack);
    EXPECT_EQ(At(-22, -22), kWhite);
    EXPECT_EQ(At(-40, -60), kBlack);
    EXPECT_EQ(At(-60, -40), kBlack);
    EXPECT_EQ(At(50, -50), kGreen.Grey());
}

TEST_F(RendererTest, HoleMaskCoversAllButItsCircleEvenly) {
    Interface(R"(<node fill="parent"><HoleMask center="30 30" radius="20" color="#ffffff80"/></node>)");
    Shoot();
    for (int y = -100; y < 100; ++y) {
        for (int x = -100; x < 100; ++x) {
            const float distance = Length(Vec2(x - 30, y - 30));
            if (distance < 18) ASSERT_EQ(At(x, y), kBlack);
            if (distance > 26) ASSERT_NEAR(At(x, y).r, 128, 2) << x << " " << y;
        }
    }
}

TEST_F(RendererTest, WorldSortsByLayerAndOrderAndGroupsStayTogether) {
    World(R"(
        <sprite pos="-2 0" sprite="test/White" color="#f00" layer="Effect" order="-9"/>
        <sprite pos="-2 0" sprite="test/White" color="#0f0" layer="Character" order="9"/>
        <sprite pos="2 0" sprite="test/White" color="#00f" order="2"/>
        <node pos="2 0"><SortGroup order="1"/>
          <sprite scale="2" sprite="test/White" color="#f00" layer="Effect"/>
          <sprite scale="2" sprite="test/White" color="#0f0"/>
        </node>)");
    Shoot();
    EXPECT_EQ(At(-40, 0), kRed);
    EXPECT_EQ(At(40, 0), kBlue);
    EXPECT_EQ(At(55, 0), kGreen);
}

TEST_F(RendererTest, TilesJoinWithoutSeamsBetweenPixels) {
    std::string tiles;
    for (int i = 0; i < 16; ++i)
        tiles += fmt::format(R"(<sprite pos="{} {}" sprite="test/White"/>)", i % 4 - 2, i / 4 - 2);
    World(R"(<node pos="0.33 0.41" scale="1.13">)" + tiles + "</node>");
    Shoot();
    for (int y = -30; y < 30; ++y) {
        for (int x = -30; x < 30; ++x) ASSERT_GE(At(x, y).r, 254) << x << " " << y;
    }
}

TEST_F(RendererTest, ACameraThatDrawsBackScalesTheWorldsPicturesWithoutMakingThemAnew) {
    std::string tiles;
    for (int i = 0; i < 64; ++i)
        tiles += fmt::format(R"(<sprite pos="{} {}" sprite="test/White"/>)", i % 8 - 4, i / 8 - 4);
    World(tiles);
    renderer.Prepare();
    const int before = renderer.PicturesDrawn();
    for (float zoom = 1; zoom <= 1.35f; zoom += 0.01f) {
        Camera::Main()->SetZoom(zoom);
        renderer.Prepare();
    }
    EXPECT_EQ(renderer.PicturesDrawn(), before);
    // 20 pixels to the cell become 14, and the tiles still join.
    EXPECT_EQ(Camera::Main()->PixelsPerUnit(), 14);
    Shoot();
    for (int y = -40; y < 40; ++y) {
        for (int x = -40; x < 40; ++x) ASSERT_GE(At(x, y).r, 254) << x << " " << y;
    }
}

TEST_F(RendererTest, TweensAndHiddenThingsMakeFewPictures) {
    Node* canvas = Interface(R"(<image name="Scaled" size="50 50" sprite="test/White"><text text="A"/></image>
        <image name="Resized" size="50 50" sprite="test/White"/><text pos="900 0" text="Far off the screen"/>)");
    for (int step = 1; step <= 60; ++step) {
        canvas->Find("Scaled")->SetScale(static_cast<float>(step) / 50);
        canvas->Find("Resized")->SetSize(Vec2(50 + step));
        renderer.Prepare();
    }
    EXPECT_LE(renderer.PicturesDrawn(), 12);
}

TEST_F(RendererTest, AFullPageStartsOverWithoutSpoilingTheFrame) {
    Node* canvas = Interface(R"(<image pos="-50 0" size="60 60" sprite="test/Frame"/>)");
    for (int i = 0; i < 3; ++i) {
        Node* large = Node::Create("Large", canvas);
        large->SetSize({1100, 1100});
        large->SetPosition({600, 0});
        large->AddComponent<Image>()->SetSprite(Sprite::FromPixels("Blue", Bitmap(1, 1, kBlue)));
    }
    Shoot();
    EXPECT_GT(renderer.DrawCalls(), 1);
    EXPECT_EQ(At(-50, 0), kGreen);
    EXPECT_EQ(At(70, 0), kBlue);
}

// Two pictures that fit the page's share but not side by side: each that is made again overwrites the other, which the
// frame may already have drawn.
TEST_F(RendererTest, APictureOverwrittenOnAFullPageStillShowsWhereItWasDrawn) {
    constexpr int kSide = 1100;
    Screen::SetSize({2400, 1200});
    Node* canvas = Build(R"(<node><Canvas reference="2400 1200"/></node>)");
    for (const auto& [x, color] : {std::pair(-600.0f, kRed), std::pair(600.0f, kBlue)}) {
        Node* large = Node::Create("Large", canvas);
        large->SetSize(Vec2(kSide));
        large->SetPosition({x, 0});
        large->AddComponent<Image>()->SetSprite(Sprite::FromPixels("Large", Bitmap(1, 1, color)));
    }
    for (int frame = 0; frame < 3; ++frame) {
        Shoot();
        int wrong = 0;
        for (int y = 60; y < 1140; y += 10) {
            for (int x = 60; x < 1140; x += 10) wrong += (shot.At(x, y) != kRed) + (shot.At(1200 + x, y) != kBlue);
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(RendererTest, AFullPageKeepsWhatIsOnScreen) {
    Node* canvas = Interface(R"(<image pos="-50 0" size="60 60" sprite="test/Frame"/>
                                <image name="Passing" pos="360 0" size="700 700"/>)");
    constexpr int kPassingPictures = 10;
    constexpr int kFramesEach = 40;
    renderer.Prepare();
    const int before = renderer.PicturesDrawn();
    for (int i = 0; i < kPassingPictures; ++i) {
        const Pixel color = i % 2 == 0 ? kBlue : kRed;
        canvas->Find("Passing")->GetComponent<Image>()->SetSprite(Sprite::FromPixels("Passing", Bitmap(1, 1, color)));
        for (int frame = 0; frame < kFramesEach; ++frame) renderer.Prepare();
        Shoot();
        EXPECT_EQ(At(-50, 0), kGreen);
        EXPECT_EQ(At(70, 0), color);
    }
    EXPECT_EQ(renderer.PicturesDrawn() - before, kPassingPictures);
}

// What a full page drops first is what has gone longest undrawn; a picture shown a moment ago stays where it is.
TEST_F(RendererTest, AFullPageDropsWhatWentLongestUndrawn) {
    Node* canvas = Interface("");
    const auto large = [&](const std::string& name, Pixel color) {
        Node* node = Node::Create(name, canvas);
        node->SetSize({1000, 1000});
        node->AddComponent<Image>()->SetSprite(Sprite::FromPixels(name, Bitmap(1, 1, color)));
        return node;
    };
    // Two of them fill the page.
    Node* old = large("Old", kBlue);
    Node* recent = large("Recent", kRed);
    Node* fresh = large("Fresh", kGreen);
    fresh->SetActive(false);
    renderer.Prepare();
    old->SetActive(false);
    for (int frame = 0; frame < 700; ++frame) renderer.Prepare();
    recent->SetActive(false);
    for (int frame = 0; frame < 100; ++frame) renderer.Prepare();
    fresh->SetActive(true);
    renderer.Prepare();
    fresh->SetActive(false);
    recent->SetActive(true);
    const int made = renderer.PicturesDrawn();
    Shoot();
    EXPECT_EQ(renderer.PicturesDrawn(), made);
    EXPECT_EQ(At(0, 0), kRed);
}

// Four large pictures on screen do not fit the first page, nor would they fit it after starting over: it grows, after
// which every picture is right and nothing is made again.
TEST_F(RendererTest, APageThatMustGrowKeepsEveryPictureRight) {
    Node* canvas = Interface(R"(<image size="60 60" sprite="test/Frame"/>)");
    const std::pair<Cell, Pixel> corners[] = {
        {{1, 1}, kBlue}, {{-1, 1}, kRed}, {{-1, -1}, kWhite}, {{1, -1}, {255, 255, 0, 255}}};
    for (const auto& [corner, color] : corners) {
        Node* large = Node::Create("Large", canvas);
        large->SetSize({700, 700});
        large->SetPosition(Vec2(corner) * 400.0f);
        const std::string name = fmt::format("Large{}{}", corner.x, corner.y);
        large->AddComponent<Image>()->SetSprite(Sprite::FromPixels(name, Bitmap(1, 1, color)));
    }
    for (int frame = 0; frame < 3; ++frame) renderer.Prepare();
    const int made = renderer.PicturesDrawn();
    for (int frame = 0; frame < 60; ++frame) renderer.Prepare();
    Shoot();
    EXPECT_EQ(renderer.PicturesDrawn(), made);
    EXPECT_EQ(At(0, 0), kGreen);
    for (const auto& [corner, color] : corners)
        EXPECT_EQ(At(corner.x * 70, corner.y * 70), color) << corner.x << corner.y;
}

TEST_F(RendererTest, CanvasAndCameraFollowTheScreen) {
    Node* canvas = Interface("");
    World("");
    Camera::Main()->SetFocus({0, 2});
    Screen::SetSize({400, 600});
    EXPECT_EQ(canvas->Size(), Vec2(200, 300));
    EXPECT_EQ(canvas->GetComponent<Canvas>()->ScreenToWorld({400, 600}), Vec2(100, 150));
    EXPECT_EQ(Camera::Main()->WorldToScreen({1, 0}), Vec2(240, 380));
    EXPECT_EQ(renderer.Capture().Height(), 600);
}

TEST_F(RendererTest, FollowCameraKeepsItsViewInTheConfiner) {
    Node* world = World(R"(<node name="Hero" pos="19 1"/>)");
    auto* follow = world->GetComponentInChildren<FollowCamera>();
    follow->SetTarget(world->Find("Hero"));
    follow->SetConfiner(Rect{{-20, 0}, {20, 6}});
    RunFrames(2);
    EXPECT_LT(follow->GetNode()->Position().x, 1);
    RunFor(5);
    EXPECT_NEAR(follow->GetNode()->Position().x, 15, 0.01);
    EXPECT_NEAR(follow->GetNode()->Position().y, 3, 0.01);
}

TEST_F(RendererTest, ParticlesShowBelowACanvasAndLeaveTheDiceAlone) {
    Random::Seed(7);
    const float firstDraw = Random::Value();
    Random::Seed(7);
    auto* particles = Interface(R"(<node><Particles burst="5" size="20" speed="1" life="1" color="#f00"/></node>)")
                          ->GetComponentInChildren<Particles>();
    RunFrames(3);
    Shoot();
    EXPECT_EQ(At(0, 0), kRed);
    RunFor(1.1f);
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_EQ(Random::Value(), firstDraw);
}

TEST_F(RendererTest, FaultyPicturesAreErrorsWithFileAndLine) {
    for (const char* svg : {"<svg width='9' height='9'>\n<g></svg>", "<svg width='9' height='9'>\n<text/></svg>",
                            "\n<svg width='9'/>", "<svg width='9' height='9'\ndata-slice='5 0 5 0'/>"}) {
        EXPECT_THAT([&] { Sprite::Parse({"Bad", "art/Bad.svg", svg}); },
                    ThrowsMessage<ContentError>(HasSubstr("art/Bad.svg:2:")));
    }
    EXPECT_THROW(Sprite::FromImageBytes("Ad", "<html>not found</html>"), std::runtime_error);
    EXPECT_THROW(Sprite::FromImageBytes("Ad", "\x89PNG\r\n\x1a\ncut short"), std::runtime_error);
}

TEST_F(RendererTest, EverySpriteOfTheGameDrawsSomething) {
    for (const std::string& path : Assets::List(Sprite::kKind)) {
        const Bitmap picture = Assets::Require<Sprite>(path)->Rasterize(32, 32);
        EXPECT_TRUE(std::any_of(picture.Data(), picture.Data() + 32 * 32, [](Pixel pixel) { return pixel.a > 0; }))
            << path;
    }
}

// The picture of an image beyond the screen is made ahead on another core, and must be the one it would get on screen.
// The first frame that shows new sprites places them into what it drew without drawing it again, and must look like
// the frames after it: whole, sliced, rotated, clipped and turned grey, at rest and while growing.
TEST_F(RendererTest, NewSpritesLookAsTheyDoOnceMade) {
    AddAsset("art/test/Disc.svg", R"(<svg width="60" height="60"><circle cx="30" cy="30" r="26" fill="#3a6"/></svg>)");
    Node* canvas = Interface(R"(
        <image pos="-50 50" size="60 60" sprite="test/Disc"/>
        <image name="Turned" pos="50 50" size="70 40" sprite="test/Frame"/>
        <node pos="-50 -50" size="40 40"><Clip/><image pos="10 5" size="60 60" sprite="test/Disc" grey="true"/></node>
        <image name="Growing" pos="50 -50" size="60 60" sprite="test/Disc"/>)");
    canvas->Find("Turned")->SetRotation(30);
    Node* growing = canvas->Find("Growing");
    const auto equal = [](const Bitmap& first, const Bitmap& second) {
        return std::equal(first.Data(), first.Data() + first.Width() * first.Height(), second.Data());
    };
    for (const float scale : {0.2f, 0.45f, 1.0f}) {
        growing->SetScale(scale);
        Renderer fresh;
        const Bitmap first = fresh.Capture();
        const Bitmap atRest = fresh.Capture();
        EXPECT_TRUE(equal(first, atRest)) << scale;
        EXPECT_NE(first.At(50, 49), Pixel{});
    }
    // What a sprite that began to grow will want next is already there.
    growing->SetScale(0.2f);
    renderer.Prepare();
    EXPECT_EQ(PicturesMadeGrowing(*growing, {0.45f, 1.0f}), 0);
}

// Its larger letters are drawn on other cores as it begins to grow, so that its growth puts nothing new on the page.
TEST_F(RendererTest, AGrowingTextHasItsLettersReady) {
    Node* canvas = Interface(R"(<text name="Popping" text="Wg 42" fontSize="40" outline="3"/>)");
    Node* popping = canvas->Find("Popping");
    popping->SetRotation(5);
    popping->SetScale(0.2f);
    renderer.Prepare();
    EXPECT_EQ(PicturesMadeGrowing(*popping, {0.45f, 1.0f}), 0);
}

// A glyph that a growing text asks for ahead, for the frames to come, and that another text wants in the same frame
// shows in that frame.
TEST_F(RendererTest, WhatIsAskedForAheadAndWantedAtOnceShowsAtOnce) {
    Interface(R"(<text text="Wg" fontSize="40" scale="0.2"/><text pos="0 50" text="Wg" fontSize="40"/>)");
    Shoot();
    const Bitmap first = shot;
    Shoot();
    EXPECT_TRUE(std::equal(first.Data(), first.Data() + first.Width() * first.Height(), shot.Data()));
    EXPECT_NE(std::count_if(shot.Data(), shot.Data() + shot.Width() * shot.Height(),
                            [](Pixel pixel) { return pixel.r > 128; }),
              0);
}

// A growing text's larger letters, made for the frames to come, do not go where they would take the room of what this
// frame drew: on a page that only one large picture and the text's small letters fit, the frame shows as the next.
TEST_F(RendererTest, WhatTheNextFramesWantTakesNoRoomFromThisOne) {
    Node* canvas = Interface(R"(<text name="Growing" text="W" fontSize="16" scale="0.2" active="false"/>)");
    Node* large = Node::Create("Large", canvas);
    large->SetSize({2040, 1010});
    large->AddComponent<Image>()->SetSprite(Sprite::FromPixels("Large", Bitmap(2040, 1010, kBlue)));
    renderer.Prepare();
    canvas->Find("Growing")->SetActive(true);
    Shoot();
    const Bitmap first = shot;
    Shoot();
    EXPECT_TRUE(std::equal(first.Data(), first.Data() + first.Width() * first.Height(), shot.Data()));
    EXPECT_EQ(At(0, 60), kBlue);
}

// A text that stays as it was draws again what it kept from the frame before; each change must show as if drawn anew.
TEST_F(RendererTest, AKeptTextLooksAsIfDrawnAnew) {
    Node* canvas = Interface(R"(<node name="Clip" size="120 60"><Clip/>
                                  <text name="Label" size="160 50" text="Wg 42" fontSize="30" outline="2"/></node>)");
    Node* label = canvas->Find("Clip/Label");
    Text& text = *label->GetComponent<Text>();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"its text", [&] { text.SetText("Wg 43"); }},
        {"a third of a pixel", [&] { label->SetPosition(label->Position() + Vec2(0.34f, 0)); }},
        {"its colour", [&] { text.SetColor({1, 0.5f, 0, 1}); }},
        {"its alpha", [&] { text.SetAlpha(0.5f); }},
        {"its scale", [&] { label->SetScale(0.7f); }},
        {"its turn", [&] { label->SetRotation(10); }},
        {"the clip", [&] { canvas->Find("Clip")->SetSize({80, 60}); }},
        {"a page that starts over", [&] { renderer.ForgetPictures(); }},
    };
    for (const auto& [change, apply] : changes) {
        renderer.Prepare();
        apply();
        Shoot();
        Renderer fresh;
        const Bitmap anew = fresh.Capture();
        int most = 0;
        for (int y = 0; y < shot.Height(); ++y) {
            for (int x = 0; x < shot.Width(); ++x) {
                const Pixel kept = shot.At(x, y), drawn = anew.At(x, y);
                most = std::max({most, std::abs(kept.r - drawn.r), std::abs(kept.g - drawn.g),
                                 std::abs(kept.b - drawn.b), std::abs(kept.a - drawn.a)});
            }
        }
        // Where a turned letter lies on the page changes its filtering by as much.
        EXPECT_LE(most, 1) << change;
    }
}

// The next step of an effect that grows past its size in the world is made ahead, and must be the picture that the
// frame would have made itself.
TEST_F(RendererTest, TheNextStepOfAGrowingEffectLooksAsIfMadeWhenFirstDrawn) {
    AddAsset("art/test/Disc.svg", R"(<svg width="60" height="60"><circle cx="30" cy="30" r="26" fill="#3a6"/></svg>)");
    Node* world = World(R"(<sprite name="Burst" sprite="test/Disc"/>)");
    Node* burst = world->Find("Burst");
    burst->SetScale(0.8f);
    renderer.Prepare();
    burst->SetScale(1.9f);
    Renderer direct;
    const Bitmap expected = direct.Capture();
    Shoot();
    ASSERT_EQ(expected.Width(), shot.Width());
    EXPECT_TRUE(std::equal(expected.Data(), expected.Data() + expected.Width() * expected.Height(), shot.Data()));
    EXPECT_NE(At(0, 0), Pixel{});
}

TEST_F(RendererTest, APictureMadeAheadIsTheOneMadeOnScreen) {
    AddAsset("art/test/Disc.svg",
             R"(<svg width="150" height="150"><circle cx="75" cy="75" r="70" fill="#3a6"/></svg>)");
    const auto shot = [&](Renderer& drawing, float y) {
        Node* root = Interface(R"(<image name="Disc" sprite="test/Disc" size="150"/>)");
        root->Find("Disc")->SetLocalPosition({0, y});
        Bitmap picture = drawing.Capture();
        root->Destroy();
        RunFrames(1);
        return picture;
    };
    Renderer direct;
    const Bitmap expected = shot(direct, 0);
    shot(renderer, 400);
    const Bitmap slidIn = shot(renderer, 0);
    ASSERT_EQ(expected.Width(), slidIn.Width());
    EXPECT_TRUE(std::equal(expected.Data(), expected.Data() + expected.Width() * expected.Height(), slidIn.Data()));
    EXPECT_NE(slidIn.At(100, 100), Pixel{});
}

// A large picture that is about to be drawn is made ahead on a background thread, so that the frame that first shows it
// makes no picture itself: that of a dialog still sliding in, that of an image that begins to grow at its full size,
// and the next step of an effect that grows past its own size in the world.
TEST_F(RendererTest, PicturesAboutToBeDrawnAreMadeAhead) {
    AddAsset("art/test/Disc.svg",
             R"(<svg width="150" height="150"><circle cx="75" cy="75" r="70" fill="#3a6"/></svg>)");
    struct Case {
        const char* name;
        std::function<Node*()> build;
        std::function<void(Node&)> show;
    };
    const Case cases[] = {
        {"sliding in", [&] { return Interface(R"(<image name="Disc" sprite="test/Disc" size="150" pos="0 400"/>)"); },
         [](Node& disc) { disc.SetLocalPosition({0, 0}); }},
        {"growing", [&] { return Interface(R"(<image name="Disc" sprite="test/Disc" size="150" scale="0.2"/>)"); },
         [](Node& disc) { disc.SetScale(1); }},
        {"growing in the world", [&] { return World(R"(<sprite name="Disc" sprite="test/Disc" scale="0.8"/>)"); },
         [](Node& disc) { disc.SetScale(1.9f); }},
    };
    for (const Case& test : cases) {
        renderer.ForgetPictures();
        Node* root = test.build();
        renderer.Prepare();
        // Once a background thread has taken up the job, the frame waits for it rather than make the picture itself.
        std::promise<void> started;
        RunAside([&] { started.set_value(); });
        started.get_future().wait();
        test.show(*root->Find("Disc"));
        const int madeAhead = renderer.PicturesMadeAhead();
        const int madeByFrames = renderer.PicturesDrawn() - madeAhead;
        renderer.Prepare();
        EXPECT_EQ(renderer.PicturesDrawn() - renderer.PicturesMadeAhead(), madeByFrames) << test.name;
        EXPECT_EQ(renderer.PicturesMadeAhead(), madeAhead + 1) << test.name;
        root->Destroy();
        RunFrames(1);
    }
}

// A window's frames are prepared while it opens, and their pictures wait for its texture.
TEST_F(RendererTest, WhatIsPreparedBeforeTheSurfaceComesShowsAsIfDrawnOnIt) {
    Interface(R"(<image sprite="test/Frame" size="90 60"/><text pos="0 50" text="Early"/>)");
    const Bitmap expected = renderer.Capture();
    for (const bool madeBeforehand : {false, true}) {
        Renderer waiting(nullptr);
        waiting.Prepare();
        waiting.Present();
        std::unique_ptr<Surface> surface = Surface::Hidden({200, 200});
        SDL_Texture* page = madeBeforehand ? TexturePage::MakeFirstTexture(surface->SdlRenderer()) : nullptr;
        waiting.TakeSurface(std::move(surface), page);
        const Bitmap shown = waiting.Capture();
        ASSERT_EQ(shown.Width(), expected.Width());
        EXPECT_TRUE(std::equal(expected.Data(), expected.Data() + expected.Width() * expected.Height(), shown.Data()))
            << madeBeforehand;
        EXPECT_EQ(waiting.PicturesDrawn(), renderer.PicturesDrawn()) << "nothing was made again";
    }
    EXPECT_EQ(expected.At(100, 99), kGreen);
}

}  // namespace
}  // namespace twofold
