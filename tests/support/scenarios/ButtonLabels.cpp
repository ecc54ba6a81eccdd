/*
 * Finds button texts whose ink straddles the border of a button's shape. One pass over the drawn
 * graphics merges each button's outlined pictures into one box and gathers the ink of the texts on
 * buttons. A second pass holds each label against the shapes on its own screen, those of
 * neighbouring buttons included. It has to wait for the first to end, since a later picture can
 * still widen a shape.
 */
#include "support/scenarios/ButtonLabels.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/scenarios/Ink.h"

namespace twofold {
namespace {

// The pictures that give a button its shape, and the width of their dark edge, in units.
struct Outlined {
    std::string_view sprite;
    float edge;
};
constexpr std::array kOutlined{Outlined{"ui/Face", 6}, Outlined{"ui/Lip", 6}, Outlined{"ui/Plate", 6},
                               Outlined{"ui/Row", 5}};

struct Shape {
    Rect outer;
    float edge = 0;
    // Null only in an entry that the map has just made, which tells a button's first picture from
    // those that follow.
    const Node* button = nullptr;
};

struct Label {
    Rect ink;
    const Text* text = nullptr;
};

Rect Around(const std::optional<Rect>& box, const Rect& more) {
    return box ? Rect{glm::min(box->min, more.min), glm::max(box->max, more.max)} : more;
}

// The button that a node belongs to, if any.
const Node* ButtonOf(const Node* node) {
    for (; node; node = node->Parent()) {
        if (node->GetComponent<Button>()) return node;
    }
    return nullptr;
}

// The screen or dialog that a node is part of: the outermost instance of a template above it.
const Node* ScreenOf(const Node* node) {
    const Node* screen = node;
    for (; node; node = node->Parent()) {
        // The walk goes on to the root, so the last match wins; with no match the node stands for
        // itself.
        if (node->Name().ends_with("(Clone)")) screen = node;
    }
    return screen;
}

}  // namespace

std::vector<std::string> LabelsOnButtonEdges() {
    std::vector<PlacedGraphic> drawn;
    CollectGraphics(drawn);
    std::map<const Node*, Shape> shapes;
    std::vector<Label> labels;
    for (const PlacedGraphic& placed : drawn) {
        const Node* node = placed.graphic->GetNode();
        const Node* button = ButtonOf(node);
        if (!button || placed.alpha <= 0 || !placed.graphic->IsLive()) continue;
        // The clip is given in screen points, while the rects and the ink it is intersected with
        // are in canvas units.
        const Rect clip{placed.canvas->ScreenToWorld(placed.clip.min), placed.canvas->ScreenToWorld(placed.clip.max)};
        if (const auto* image = dynamic_cast<const Image*>(placed.graphic); image && image->GetSprite()) {
            for (const Outlined& kind : kOutlined) {
                if (!image->GetSprite()->Name().starts_with(kind.sprite)) continue;
                // What a scroll view hides of it has no edge to touch.
                const Rect shown = node->WorldRect().Intersection(clip);
                if (shown.IsEmpty()) continue;
                Shape& shape = shapes[button];
                shape.outer = shape.button ? Around(shape.outer, shown) : shown;
                // Where pictures with different edges make up one button, the widest edge counts
                // for the whole box.
                shape.edge = std::max(shape.edge, kind.edge);
                shape.button = button;
            }
        }
        if (const auto* text = dynamic_cast<const Text*>(placed.graphic)) {
            const auto ink = InkOf(*text);
            // Scrolled partly out of sight, it is not read there.
            if (ink && ink->Intersection(clip) == *ink) labels.push_back({*ink, text});
        }
    }
    std::vector<std::string> faults;
    for (const Label& label : labels) {
        for (const auto& [button, shape] : shapes) {
            if (ScreenOf(button) != ScreenOf(label.text->GetNode())) continue;
            // An outer box from (0 0) to (200 80) with edge 6 leaves an inner one from (6 6) to
            // (194 74). Ink from (10 20) to (150 60) lies inside it and passes, and ink that
            // starts at x 210 passes as wholly beside. Ink from (3 20) to (150 60) fits neither
            // case and is reported.
            const Rect inner{shape.outer.min + shape.edge, shape.outer.max - shape.edge};
            if (label.ink.Intersection(inner) == label.ink || !label.ink.Overlaps(shape.outer)) continue;
            const auto corners = [](const Rect& rect) {
                return fmt::format("({:.0f} {:.0f})-({:.0f} {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
            };
            faults.push_back(fmt::format("\"{}\" {} of {} crosses the edge of {} {}", label.text->GetText(),
                                         corners(label.ink), label.text->GetNode()->Path(), corners(shape.outer),
                                         button->Path()));
        }
    }
    return faults;
}

}  // namespace twofold
