/*
 * Reads the shared style sheet and applies it to elements of templates. Parsing fills lookup
 * tables entry by entry, and uses Apply on each style as it goes, so the order of entries matters.
 * Apply merges styles with an element's own attributes and then replaces references to named
 * values, also in the elements below a component.
 */
#include "engine/assets/StyleSheet.h"

#include <algorithm>

#include "engine/assets/Includes.h"
#include "engine/assets/ReadValue.h"
#include "engine/core/Strings.h"

namespace twofold {

std::shared_ptr<const StyleSheet> StyleSheet::Parse(const AssetFile& file) {
    auto sheet = std::make_shared<StyleSheet>();
    for (Element& entry : Element::Parse(file).children) {
        if (entry.tag == "value") {
            // A later entry of the same name replaces an earlier one, here as in the other tables.
            sheet->values_[entry.Required("name")] = entry.Required("is");
        } else if (entry.tag == "style") {
            const std::string name = entry.Required("name");
            // The name is copied and then removed; otherwise every element with this style would
            // receive it as its own name.
            std::erase_if(entry.attributes, [](const Attribute& attribute) { return attribute.name == "name"; });
            // A style may itself use styles and values, but only those that stand above it in the
            // file. What is stored is already merged.
            sheet->Apply(entry);
            sheet->styles_[name] = std::move(entry.attributes);
        } else if (entry.tag == "shorthand" && entry.Find("element")) {
            sheet->elements_[entry.Required("element")] = entry.Required("component");
        } else if (entry.tag == "shorthand") {
            sheet->attributes_[entry.Required("attribute")] = {entry.Required("component"), entry.Required("field")};
        } else if (entry.tag == "face") {
            Face& face = sheet->faces_.emplace_back();
            face.family = entry.Required("family");
            face.style = entry.Required("style");
            face.package = entry.Required("package");
            if (const Attribute* thickening = entry.Find("thickening")) ReadValue(*thickening, face.thickening);
        } else {
            entry.where.Fail("unknown element <" + entry.tag + ">");
        }
    }
    return sheet;
}

void StyleSheet::Apply(Element& element) const {
    if (const Attribute* found = element.Find("style")) {
        // Both copies are needed: the list that the pointer refers into is emptied on the next
        // line and then rebuilt.
        const Attribute names = *found;
        const std::vector<Attribute> own = std::exchange(element.attributes, {});
        for (const std::string_view name : Split(names.value, ' ')) {
            const auto style = styles_.find(name);
            if (style == styles_.end()) names.where.Fail("unknown style " + std::string(name));
            // Later styles replace earlier ones. With style="a b", a size set in both comes from
            // b, unless the element sets its own. The line recorded is that of the style attribute
            // on the element, not the one in the style sheet.
            for (const Attribute& attribute : style->second)
                element.Set({attribute.name, attribute.value, names.where});
        }
        for (const Attribute& attribute : own) {
            // Leaving "style" out keeps it from reaching the node or component as an unknown
            // attribute.
            if (attribute.name != "style") element.Set(attribute);
        }
    }
    for (Attribute& attribute : element.attributes) Resolve(attribute);
    if (IsComponentElement(element)) {
        // Elements inside a component are its data, so they get values but no styles. Children of
        // other elements are left alone here and need their own call.
        for (Element& detail : element.children) ResolveBelow(detail);
    }
}

void StyleSheet::ResolveBelow(Element& element) const {
    for (Attribute& attribute : element.attributes) Resolve(attribute);
    for (Element& child : element.children) ResolveBelow(child);
}

void StyleSheet::Resolve(Attribute& attribute) const {
    if (!attribute.value.starts_with('@')) return;
    std::string resolved;
    for (const std::string_view item : Split(attribute.value, '|')) {
        // The end of the map also stands for an item without "@", which is kept as written. If
        // "gold" is "#ffc83d", then "@gold|red" becomes "#ffc83d|red".
        const auto value = item.starts_with('@') ? values_.find(item.substr(1)) : values_.end();
        if (item.starts_with('@') && value == values_.end()) attribute.where.Fail("unknown value " + std::string(item));
        if (!resolved.empty()) resolved += '|';
        resolved += value == values_.end() ? item : value->second;
    }
    attribute.value = std::move(resolved);
}

const std::string* StyleSheet::ComponentOfElement(const std::string& tag) const {
    // The pointer refers into the table and is valid as long as the style sheet lives.
    const auto found = elements_.find(tag);
    return found == elements_.end() ? nullptr : &found->second;
}

const StyleSheet::Field* StyleSheet::FieldOfAttribute(const std::string& attribute) const {
    const auto found = attributes_.find(attribute);
    return found == attributes_.end() ? nullptr : &found->second;
}

}  // namespace twofold
