/*
 * Places children one after another along one axis, for both rows and columns. Arrange measures
 * each child into a slot, shares out the room unless the node fits its content along the line,
 * fits the node, and then places the slots. Measuring also subscribes to texts, so that a change
 * of content makes the group due again.
 */
#include "engine/ui/LinearLayout.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace twofold {

void LinearLayout::Arrange(const std::vector<Node*>& children) {
    std::vector<Slot> slots;
    for (Node* child : children) slots.push_back(Measure(*child));
    if (!fit_[along_]) ShareOut(slots);
    const Vec2 extent = Extent(slots);
    FitAround(extent);

    // Read only now, as FitAround may have changed the size.
    const Rect inner = Inner();
    // Room to spare is counted from the top left.
    const Vec2 lead{align_.x, 1 - align_.y};
    // When the content is too long this is negative, so a centred line sticks out equally at both
    // ends.
    float next = (inner.Size()[along_] - extent[along_]) * lead[along_];
    for (Slot& slot : slots) {
        // Measured against the size before fitting, so it is set again.
        if (Stretches(*slot.node)) slot.size[across_] = inner.Size()[across_];
        Vec2 offset = (inner.Size() - slot.size) * lead;
        offset[along_] = next;
        next += slot.size[along_] + gap_[along_];
        Place(*slot.node, {inner.min.x + offset.x, inner.max.y - offset.y}, slot.size);
    }
}

LinearLayout::Slot LinearLayout::Measure(Node& child) {
    Slot slot{.node = &child, .size = child.Size()};
    auto* item = child.GetComponent<LayoutItem>();
    auto* text = child.GetComponent<Text>();
    if (text && (slot.size.x == 0 || slot.size.y == 0)) {
        if (!item) item = child.AddComponent<LayoutItem>();
        // Recorded in the item, because the size is no longer zero after the first arrangement.
        item->fitsText = {item->fitsText.x || slot.size.x == 0, item->fitsText.y || slot.size.y == 0};
    }
    if (Stretches(child)) slot.size[across_] = Inner().Size()[across_];
    if (!item) return slot;

    slot.flex = item->flex;
    if (!text) return slot;
    // Measuring happens on every arrangement, so the old connection goes first and one remains.
    text->contentChanged.Disconnect(this);
    text->contentChanged.Connect(this, [this] { MarkDirty(); });
    slot.fitsText = item->fitsText;
    // Stretching and flex decide the size on their axis, so the text does not.
    if (Stretches(child)) slot.fitsText[across_] = false;
    if (slot.flex > 0) slot.fitsText[along_] = false;
    if (slot.fitsText.x) {
        slot.size.x = text->PreferredSize().x;
        if (!fit_.x && Inner().Width() > 0) slot.size.x = std::min(slot.size.x, Inner().Width());
    }
    // The width is settled first, since the height of a wrapped text depends on it.
    if (slot.fitsText.y) slot.size.y = text->PreferredSize(slot.size.x).y;
    return slot;
}

// Flexible children get the room to spare. When there is too little, the texts give way, and shrink their letters.
void LinearLayout::ShareOut(std::vector<Slot>& slots) const {
    float flex = 0;
    float texts = 0;
    for (Slot& slot : slots) {
        flex += slot.flex;
        // Flexible children start from nothing, so their own size does not count against the room.
        if (slot.flex > 0) slot.size[along_] = 0;
        if (slot.fitsText[along_]) texts += slot.size[along_];
    }
    const float room = Inner().Size()[along_];
    // A line without a length only gathers its children round a point.
    if (room <= 0) return;
    // In a room of 300 with a fixed child of 100, two flexible ones and two gaps of 10, 180 is
    // spare; flex 1 and 3 get 45 and 135.
    const float spare = room - Extent(slots)[along_];
    for (Slot& slot : slots) {
        if (spare > 0 && flex > 0) slot.size[along_] += spare * slot.flex / flex;
        // Texts shrink in proportion: 30 too little with 120 of text leaves each 0.75 of its
        // length.
        if (spare < 0 && texts > 0 && slot.fitsText[along_]) slot.size[along_] *= Clamp01(1 + spare / texts);
    }
}

Vec2 LinearLayout::Extent(const std::vector<Slot>& slots) const {
    Vec2 extent{};
    for (const Slot& slot : slots) {
        extent[along_] += slot.size[along_] + (&slot == &slots.front() ? 0 : gap_[along_]);
        // Stretched children take their size from the node, so counting them would keep a fitted
        // node from ever getting smaller.
        if (!Stretches(*slot.node)) extent[across_] = std::max(extent[across_], slot.size[across_]);
    }
    return extent;
}

bool LinearLayout::Stretches(const Node& child) const {
    // Anchors that differ across the line tie the child to both sides of its parent.
    return child.GetPlacement().anchorMin[across_] != child.GetPlacement().anchorMax[across_];
}

TWOFOLD_COMPONENT(Row);
TWOFOLD_COMPONENT(Column);

}  // namespace twofold
