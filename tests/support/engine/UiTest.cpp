/*
 * Builds a small interface and works it through simulated pointer input, running frames after each
 * change so that the interface can react before the next one.
 */
#include "support/engine/UiTest.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace twofold {

void UiTest::BuildUi(const std::string& content) {
    canvas = Build(R"(<node><Canvas reference="1080 1920"/>)" + content + "</node>");
    RunFrames();
}

Node* UiTest::At(const std::string& path) const {
    Node* node = canvas->Find(path);
    if (!node) throw std::runtime_error("No node at " + path);
    return node;
}

Vec2 UiTest::PointOf(const std::string& path) const {
    return canvas->GetComponent<Canvas>()->WorldToScreen(At(path)->WorldRect().Center());
}

// The frames between press and release let the interface see the two as separate events.
void UiTest::TapAt(Vec2 point) {
    Input::PressPointer(point);
    RunFrames();
    Input::ReleasePointer(point);
    RunFrames();
}

void UiTest::Pull(Vec2 from, Vec2 to) {
    constexpr int kSteps = 8;
    Input::PressPointer(from);
    // Step 1 moves an eighth of the way and step 8 lands exactly on `to`, where `Drag` then lets
    // go.
    for (int step = 1; step <= kSteps; ++step) {
        Input::MovePointer(Lerp(from, to, static_cast<float>(step) / kSteps));
        RunFrames();
    }
}

void UiTest::Drag(Vec2 from, Vec2 to) {
    Pull(from, to);
    Input::ReleasePointer(to);
    RunFrames();
}

}  // namespace twofold
