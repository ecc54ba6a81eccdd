#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace twofold {

// How a row or column treats the node that carries this.
class LayoutItem : public Component {
public:
    void Bind(Binder& bind) override;

    // Its share of the room left over along the row or column, which replaces its own size; 0 keeps that.
    float flex = 0;
    // Left where it is, like a background.
    bool ignore = false;
    // The axes on which it takes the size of its text. A text that comes without a size gets these by itself.
    glm::bvec2 fitsText{false};
};

// The base of the components that place their node's active children. It arranges them only after something
// changed, once a frame, whether or not the frame is drawn.
class LayoutGroup : public Component {
public:
    // Arranges every group that is due. The engine calls it; so can code that needs the places at once.
    static void RunPending();

    void Bind(Binder& bind) override;

protected:
    virtual void Arrange(const std::vector<Node*>& children) = 0;

    void MarkDirty();
    // The node's rectangle less the padding.
    Rect Inner() const;
    // Resizes the node around content of that size, on the axes on which it fits its content.
    void FitAround(Vec2 content);
    static void Place(Node& child, Vec2 topLeft, Vec2 size);

    Vec2 gap_{};
    // Where content goes when there is room to spare, as shares from the bottom left.
    Vec2 align_{0.5f, 0.5f};
    glm::bvec2 fit_{false};

private:
    void OnEnable() override { MarkDirty(); }
    void OnResized() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }
    void Run();

    Insets padding_;
    bool dirty_ = false;
};

}  // namespace twofold
