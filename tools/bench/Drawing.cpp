/*
 * Times the engine on a made-up scene of moving sprites and changing labels. Each frame is split
 * in two: the engine's step, with the renderer's Prepare called inside it, is timed, while Present
 * runs after the timer has stopped. The engine is built before the scene, with a fixed seed. The
 * first 60 frames run like the rest, but their samples are thrown away.
 */
#include "bench/Bench.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace twofold {
namespace {

constexpr int kSprites = 600;
constexpr int kLabels = 50;
constexpr int kWarmUpFrames = 60;
constexpr int kFrames = 600;
constexpr float kFrame = 1.0f / 60;
constexpr const char* kFigures[] = {"soldier", "archer", "mage", "priest", "knight", "slime", "mushroom", "ogre"};

// Walks in a circle and sorts itself by its height, as fighters do.
class Walker : public SpriteRenderer {
    void OnUpdate() override {
        angle_ += Clock::Delta();
        const Vec2 position = home_ + Vec2(std::cos(angle_), std::sin(angle_));
        GetNode()->SetLocalPosition(position);
        // A place lower on the screen gets a higher order. The factor keeps hundredths of a unit
        // apart when the cast drops the fraction: a y of 1.234 gives -123.
        SetSortingOrder(static_cast<int>(-100 * position.y));
    }

    Vec2 home_{Random::Range(-3.0f, 3.0f), Random::Range(-6.0f, 6.0f)};
    float angle_ = Random::Range(0.0f, 2 * kPi);
};

// Shows another number in every frame.
class Counter : public Text {
    void OnUpdate() override { SetText(std::to_string(Random::Range(1000, 100'000))); }
};

void BuildScene() {
    Node* world = Node::Create("World");
    world->AddComponent<Camera>();
    for (int i = 0; i < kSprites; ++i) {
        const std::string figure = kFigures[i % std::ssize(kFigures)];
        Node::Create(figure, world)
            ->AddComponent<Walker>()
            ->SetSprite(Assets::Require<Sprite>("figures/" + figure + "/Body"));
    }
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>()->SetReference({1080, 1920});
    for (int i = 0; i < kLabels; ++i) {
        Node* label = Node::Create("Label", canvas);
        // Five columns and ten rows around the centre, by whole-number division. Label 7 is in
        // column 2 of row 1, at 0, -560; label 49, the last, is at 400, 720.
        label->SetPlacement({.position = {i % 5 * 200 - 400, i / 5 * 160 - 720}, .sizeDelta = {180, 60}});
        label->AddComponent<Counter>()->SetOutline(4);
    }
}

}  // namespace

// 600 moving sprites and 50 changing, outlined labels. Our own time is the whole frame but SDL's drawing of the batch.
TWOFOLD_MEASUREMENT(Drawing) {
    Engine engine({.seed = 1});
    Renderer renderer;
    BuildScene();
    Samples own;
    for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
        // Cleared before frame 60 is timed, so exactly 600 samples remain.
        if (frame == kWarmUpFrames) own = {};
        own.Time([&] { engine.Step(kFrame, [&] { renderer.Prepare(); }); });
        renderer.Present();
    }
    Bench::Figure("600 sprites, 50 labels: our time a frame, median", own.Median(), "ms", 0.5);
    Bench::Figure("the same, 99th percentile", own.Percentile(99), "ms");
    Bench::Figure("quads", renderer.Polygons(), "");
    Bench::Figure("draw calls", renderer.DrawCalls(), "", 10);
}

}  // namespace twofold
