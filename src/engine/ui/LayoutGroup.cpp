/*
 * Collects layout groups that need arranging and runs them in passes. MarkDirty queues a group
 * once, RunPending empties the queue, and Run hands the active children to the derived class's
 * Arrange. Arranging can make other groups due, and these wait for the next pass.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Binder.h"

namespace twofold {
namespace {

// Nested groups settle in about a pass for each level. Groups that fight each other go on in the next frame.
constexpr int kMostPasses = 12;

std::vector<Ref<LayoutGroup>> pending;

void BindAxes(Binder& bind, std::string_view name, glm::bvec2& axes) {
    bind.Enum(name, axes, {{"x", {true, false}}, {"y", {false, true}}, {"both", {true, true}}});
}

}  // namespace

void LayoutItem::Bind(Binder& bind) {
    bind.Field("flex", flex);
    bind.Field("ignore", ignore);
    BindAxes(bind, "fit", fitsText);
}

void LayoutGroup::RunPending() {
    for (int pass = 0; pass < kMostPasses && !pending.empty(); ++pass) {
        // The list is taken over whole, so groups that come due during the loop go into a fresh
        // one. A group that has died since reads as null.
        for (LayoutGroup* group : std::exchange(pending, {})) {
            if (group) group->Run();
        }
    }
}

void LayoutGroup::Bind(Binder& bind) {
    bind.Field("gap", gap_);
    bind.Field("padding", padding_);
    BindAxes(bind, "fit", fit_);
    bind.Enum("align", align_, kNamedPoints);
}

Rect LayoutGroup::Inner() const {
    const Rect outer = GetNode()->LocalRect();
    return {outer.min + Vec2(padding_.left, padding_.bottom), outer.max - Vec2(padding_.right, padding_.top)};
}

void LayoutGroup::FitAround(Vec2 content) {
    // The node keeps its size on an axis that does not fit, and nothing is set when neither does.
    if (!fit_.x && !fit_.y) return;
    const Vec2 size = GetNode()->Size();
    GetNode()->SetSize({fit_.x ? content.x + padding_.left + padding_.right : size.x,
                        fit_.y ? content.y + padding_.top + padding_.bottom : size.y});
}

void LayoutGroup::Place(Node& child, Vec2 topLeft, Vec2 size) {
    if (size != child.Size()) child.SetSize(size);
    // Positions are those of the pivot: with a centred pivot and a size of 100 by 40, it lies 50
    // right of and 20 below the top left.
    child.SetLocalPosition(topLeft + (child.GetPlacement().pivot - Vec2(0, 1)) * size);
}

void LayoutGroup::MarkDirty() {
    // The flag keeps a group from being queued twice.
    if (IsLive() && !std::exchange(dirty_, true)) pending.emplace_back(this);
}

void LayoutGroup::Run() {
    std::vector<Node*> children;
    for (Node* child : GetNode()->Children()) {
        const auto* item = child->GetComponent<LayoutItem>();
        if (child->IsActive() && !(item && item->ignore)) children.push_back(child);
    }
    // It stays dirty meanwhile, so its own changes do not make it due again.
    Arrange(children);
    dirty_ = false;
}

TWOFOLD_COMPONENT(LayoutItem);

}  // namespace twofold
