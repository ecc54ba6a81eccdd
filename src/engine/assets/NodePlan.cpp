/*
 * Works out a template file into a tree of node plans. Includes are expanded first, then each
 * element gets its styles, its placement and its components, and its other child elements become
 * plans in the same way. Attributes that are not the node's own are passed on to components at the
 * end, and one that fits nowhere is an error.
 */
#include "engine/assets/NodePlan.h"

#include "engine/assets/Includes.h"
#include "engine/assets/StyleSheet.h"
#include "engine/scene/Binder.h"

namespace twofold {
namespace {

// These are the attributes that the node reads for itself. One that is missing here would be
// passed to a component or reported as unknown.
constexpr std::string_view kNodeAttributes[] = {"name",   "active", "pos",  "size",   "width", "height",
                                                "anchor", "pivot",  "fill", "margin", "scale", "rotation"};

template <class T>
T ValueOf(const Element& element, std::string_view name, T value) {
    if (const Attribute* attribute = element.Find(name)) ReadValue(*attribute, value);
    return value;
}

Vec2 PointOf(const Element& element, std::string_view name, Vec2 fallback) {
    const Attribute* attribute = element.Find(name);
    for (const auto& [word, point] : kNamedPoints) {
        // A word such as "top" gives its point directly; other text is read as numbers.
        if (attribute && attribute->value == word) return point;
    }
    return ValueOf(element, name, fallback);
}

void Stretch(Placement& placement, int axis, float lowMargin, float highMargin) {
    placement.anchorMin[axis] = 0;
    placement.anchorMax[axis] = 1;
    // With margins of 10 and 30 and a pivot of 0.5, the size becomes 40 less than the parent's and
    // the position shifts by -10, which is where the middle of the remaining space lies. The shift
    // is added, so "pos" still moves a stretched node.
    placement.sizeDelta[axis] = -lowMargin - highMargin;
    placement.position[axis] += Lerp(lowMargin, -highMargin, placement.pivot[axis]);
}

Placement PlacementOf(const Element& element) {
    Placement placement;
    placement.anchorMin = placement.anchorMax = PointOf(element, "anchor", placement.anchorMin);
    // Without its own pivot a node takes its anchor point, so "top-right" alone puts its top right
    // corner in that of the parent.
    placement.pivot = PointOf(element, "pivot", placement.anchorMin);
    placement.position = ValueOf(element, "pos", Vec2{});
    const Vec2 size = ValueOf(element, "size", Vec2{});
    // size="40 20" with width="60" gives 60 by 20.
    placement.sizeDelta = {ValueOf(element, "width", size.x), ValueOf(element, "height", size.y)};

    const Attribute* fill = element.Find("fill");
    if (!fill) {
        if (const Attribute* margin = element.Find("margin")) margin->where.Fail("margin needs fill");
        return placement;
    }
    if (fill->value != "parent" && fill->value != "x" && fill->value != "y") {
        fill->where.Fail("fill must be parent, x or y");
    }
    const Insets margin = ValueOf(element, "margin", Insets{});
    if (fill->value != "y") Stretch(placement, 0, margin.left, margin.right);
    // The low side of the vertical axis is the bottom, since y grows upwards.
    if (fill->value != "x") Stretch(placement, 1, margin.bottom, margin.top);
    return placement;
}

Element& ComponentOf(NodePlan& plan, const std::string& tag, const SourceLine& where) {
    const auto found = std::ranges::find(plan.components, tag, &Element::tag);
    if (found != plan.components.end()) return *found;
    // The reference holds only until another component is added to the plan.
    return plan.components.emplace_back(Element{.tag = tag, .where = where});
}

// `element` is <node>, or a shorthand for a node with one component, which takes the attributes that are not the
// node's own.
NodePlan PlanNode(Element element, const StyleSheet& styles) {
    // Styles come first, because they may supply any of the attributes that are read below.
    styles.Apply(element);
    NodePlan plan;
    const std::string* shorthand = styles.ComponentOfElement(element.tag);
    if (!shorthand && element.tag != "node") element.where.Fail("unknown element <" + element.tag + ">");
    // The shorthand's component is created before all others, so it stays at the front, where the
    // last loop looks for it.
    if (shorthand) ComponentOf(plan, *shorthand, element.where);

    plan.name = ValueOf(element, "name", shorthand ? *shorthand : "Node");
    plan.active = ValueOf(element, "active", true);
    plan.placement = PlacementOf(element);
    plan.scale = ValueOf(element, "scale", plan.scale);
    plan.rotation = ValueOf(element, "rotation", 0.0f);

    for (Element& child : element.children) {
        if (IsComponentElement(child)) {
            styles.Apply(child);
            plan.components.push_back(std::move(child));
        } else {
            plan.children.push_back(PlanNode(std::move(child), styles));
        }
    }
    // This runs after the children, so that a shorthand attribute sets a field on a component
    // written inside the node instead of adding a second one.
    for (Attribute& attribute : element.attributes) {
        if (std::ranges::count(kNodeAttributes, attribute.name)) continue;
        if (const auto* field = styles.FieldOfAttribute(attribute.name)) {
            ComponentOf(plan, field->component, attribute.where).Set({field->name, attribute.value, attribute.where});
        } else if (shorthand) {
            plan.components.front().Set(std::move(attribute));
        } else {
            attribute.where.Fail("unknown attribute " + attribute.name);
        }
    }
    return plan;
}

}  // namespace

NodePlan NodePlan::Read(const AssetFile& file) {
    // The style sheet's temporary pointer lives until the whole plan is built, which keeps the
    // names borrowed from it valid.
    return PlanNode(ExpandIncludes(Element::Parse(file)), *Assets::Require<StyleSheet>(StyleSheet::kPath));
}

}  // namespace twofold
