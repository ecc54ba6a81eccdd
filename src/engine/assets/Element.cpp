/*
 * Turns XML into a tree of elements that no longer needs the parser or the file's bytes. Parsing
 * walks the document once from front to back, and a counter that only moves forward gives each
 * element and attribute its line. All of them share one copy of the file name, so a later failure
 * can still say where its cause was written.
 */
#include "engine/assets/Element.h"

#include <algorithm>
#include <pugixml.hpp>

namespace twofold {
namespace {

// Turns byte offsets, asked for in ascending order, into lines.
class LineCounter {
public:
    explicit LineCounter(const AssetFile& file) : text_(file.bytes), file_(std::make_shared<std::string>(file.file)) {}

    SourceLine At(ptrdiff_t offset) {
        offset = std::clamp(offset, offset_, std::ssize(text_));
        line_ += static_cast<int>(std::count(text_.begin() + offset_, text_.begin() + offset, '\n'));
        offset_ = offset;
        return {file_, line_};
    }

private:
    std::string_view text_;
    std::shared_ptr<const std::string> file_;
    ptrdiff_t offset_ = 0;
    int line_ = 1;
};

constexpr int kDeepest = 100;

Element Convert(const pugi::xml_node& xml, LineCounter& lines, int depth) {
    Element element{.tag = xml.name(), .text = xml.child_value(), .where = lines.At(xml.offset_debug())};
    // Stops the recursion before a deeply nested file can exhaust the stack. The root has depth 0.
    if (depth > kDeepest) element.where.Fail("elements are nested too deeply");
    for (const pugi::xml_attribute& attribute : xml.attributes()) {
        // Names point into the parsed buffer, so their distance is a distance in the file.
        const SourceLine where = lines.At(xml.offset_debug() + (attribute.name() - xml.name()));
        if (element.Find(attribute.name())) where.Fail(std::string("repeated attribute ") + attribute.name());
        element.attributes.push_back({attribute.name(), attribute.value(), where});
    }
    // Children come after the attributes, since their offsets are higher and the counter cannot go
    // back.
    for (const pugi::xml_node& child : xml.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, lines, depth + 1));
    }
    return element;
}

}  // namespace

Element Element::Parse(const AssetFile& file) {
    LineCounter lines(file);
    pugi::xml_document document;
    const auto result =
        document.load_buffer(file.bytes.data(), file.bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) lines.At(result.offset).Fail(result.description());
    return Convert(document.document_element(), lines, 0);
}

const Attribute* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

const std::string& Element::Required(std::string_view name) const {
    const Attribute* attribute = Find(name);
    if (!attribute) where.Fail("<" + tag + "> needs the attribute " + std::string(name));
    return attribute->value;
}

void Element::Set(Attribute attribute) {
    // A replaced attribute moves to the end of the list. Pointers from Find and references from
    // Required do not survive this call.
    std::erase_if(attributes, [&](const Attribute& own) { return own.name == attribute.name; });
    attributes.push_back(std::move(attribute));
}

}  // namespace twofold
