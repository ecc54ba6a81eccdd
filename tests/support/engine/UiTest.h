#pragma once

#include <string>

#include "support/engine/EngineTest.h"

namespace twofold {

// An engine with a canvas on the default screen, and a player's hands to work it through `Input`.
class UiTest : public EngineTest {
protected:
    // Builds the canvas around these nodes and components, and runs a frame.
    void BuildUi(const std::string& content);
    // Throws when the canvas has no node at that path.
    Node* At(const std::string& path) const;
    template <class T>
    T* Get(const std::string& path) const {
        return At(path)->GetComponent<T>();
    }

    // The screen point of the node's centre.
    Vec2 PointOf(const std::string& path) const;
    void Tap(const std::string& path) { TapAt(PointOf(path)); }
    void TapAt(Vec2 point);
    // Presses and moves over several frames, and keeps holding.
    void Pull(Vec2 from, Vec2 to);
    void Drag(Vec2 from, Vec2 to);

    Ref<Node> canvas;
};

}  // namespace twofold
