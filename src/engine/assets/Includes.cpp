/*
 * Expands a template into a plain tree without <use>, <slot> or <param>. Expand copies an element
 * with parameters filled in and its children expanded first; if the copy is a <use>, Include loads
 * the named template, sorts what the <use> holds into parameters, slots, overrides and components,
 * and calls Expand on that template's root. The content of a <use> is therefore filled in with the
 * parameters of the template that wrote it, not of the one it goes into.
 */
#include "engine/assets/Includes.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/Strings.h"

namespace twofold {
namespace {

constexpr int kDeepestInclude = 16;

// A template as it was written, for others to include.
struct TemplateSource {
    static constexpr AssetKind kKind{"templates", ".xml"};
    static std::shared_ptr<const TemplateSource> Parse(const AssetFile& file) {
        return std::make_shared<TemplateSource>(TemplateSource{Element::Parse(file)});
    }
    Element root;
};

// What one <use> hands to the template it includes.
struct Arguments {
    std::map<std::string, Attribute, std::less<>> params;
    std::map<std::string, std::vector<Element>> slots;
    int depth = 0;
};

// Fills "{name}" in. An attribute that is one empty parameter and nothing else is left out.
std::optional<Attribute> Substitute(const Attribute& written, const Arguments& arguments) {
    Attribute filled = written;
    for (const auto& [name, param] : arguments.params) {
        const std::string mark = "{" + name + "}";
        // A value that is exactly the mark takes the parameter's source line as well, so an error
        // in it points to where the value was given. A mark inside longer text keeps the line of
        // the written attribute, and an empty parameter just vanishes from the text.
        if (written.value == mark) {
            if (param.value.empty()) return std::nullopt;
            return Attribute{written.name, param.value, param.where};
        }
        filled.value = ReplaceAll(std::move(filled.value), mark, param.value);
    }
    return filled;
}

bool IsCondition(const Attribute& attribute) {
    return attribute.name == "if" || attribute.name == "unless";
}

bool IsWanted(const Element& element, const Arguments& arguments) {
    return std::ranges::all_of(element.attributes, [&](const Attribute& attribute) {
        if (!IsCondition(attribute)) return true;
        const auto filled = Substitute(attribute, arguments);
        // With an empty parameter "locked", if="{locked}" drops the element and unless="{locked}"
        // keeps it. The value "false" counts the same as an empty one.
        return (filled && filled->value != "false") == (attribute.name == "if");
    });
}

Element Include(Element use, int depth);

Element Expand(const Element& written, Arguments& arguments) {
    Element element{.tag = written.tag, .where = written.where};
    for (const Attribute& attribute : written.attributes) {
        if (IsCondition(attribute)) continue;
        if (auto filled = Substitute(attribute, arguments)) element.attributes.push_back(std::move(*filled));
    }
    for (const Element& child : written.children) {
        if (child.tag == "param" || !IsWanted(child, arguments)) continue;
        if (child.tag != "slot") {
            element.children.push_back(Expand(child, arguments));
        } else if (auto content = arguments.slots.extract(child.Find("name") ? child.Required("name") : "")) {
            std::ranges::move(content.mapped(), std::back_inserter(element.children));
        }
    }
    return element.tag == "use" ? Include(std::move(element), arguments.depth + 1) : element;
}

Arguments DefaultsOf(const Element& root) {
    Arguments arguments;
    for (const Element& param : root.children) {
        if (param.tag != "param") continue;
        const Attribute* fallback = param.Find("default");
        // A parameter without a default starts out empty, which leaves out the attributes that
        // consist of it alone. Only direct children of the root declare parameters.
        arguments.params[param.Required("name")] = fallback ? *fallback : Attribute{.where = param.where};
    }
    return arguments;
}

// A component that the included root already has is amended; any other is added.
void Amend(Element& root, Element component) {
    const auto own = std::ranges::find(root.children, component.tag, &Element::tag);
    if (own == root.children.end()) return root.children.push_back(std::move(component));
    for (Attribute& attribute : component.attributes) own->Set(std::move(attribute));
    std::ranges::move(component.children, std::back_inserter(own->children));
}

Element Include(Element use, int depth) {
    // This is a copy because the attributes of the <use> are moved away below, while the path is
    // still needed for the name and for messages.
    const std::string path = use.Required("template");
    // A template that includes itself would never end, so the seventeenth level fails before
    // anything is loaded.
    if (depth > kDeepestInclude) use.where.Fail("the template " + path + " includes itself");
    const auto source = Assets::Load<TemplateSource>(path);
    if (!source) use.where.Fail("unknown template " + path);

    Arguments arguments = DefaultsOf(source->root);
    arguments.depth = depth;
    std::vector<Attribute> overrides;
    for (Attribute& attribute : use.attributes) {
        // An attribute that matches a declared parameter feeds only that parameter. Others
        // override attributes of the included root.
        if (const auto param = arguments.params.find(attribute.name); param != arguments.params.end()) {
            param->second = std::move(attribute);
        } else if (attribute.name != "template") {
            overrides.push_back(std::move(attribute));
        }
    }
    std::vector<Element> components;
    for (Element& child : use.children) {
        if (child.tag == "into") {
            // The lookup creates the slot's entry even when <into> has no children, so a wrong
            // slot name is still reported at the end.
            std::ranges::move(child.children, std::back_inserter(arguments.slots[child.Required("slot")]));
        } else {
            (IsComponentElement(child) ? components : arguments.slots[""]).push_back(std::move(child));
        }
    }

    Element root = Expand(source->root, arguments);
    // "ui/Title" gives the name "Title". This comes before the overrides, so a name on the <use>
    // still wins.
    if (!root.Find("name")) root.Set({"name", path.substr(path.rfind('/') + 1), use.where});
    for (Attribute& attribute : overrides) root.Set(std::move(attribute));
    for (Element& component : components) Amend(root, std::move(component));
    for (auto& [name, content] : arguments.slots) {
        // Content for the unnamed slot may remain and goes to the end of the root. A named slot
        // that is still here was not met during expansion, which is an error.
        if (!name.empty()) use.where.Fail("the template " + path + " has no slot " + name);
        std::ranges::move(content, std::back_inserter(root.children));
    }
    return root;
}

}  // namespace

Element ExpandIncludes(const Element& root) {
    Arguments arguments = DefaultsOf(root);
    return Expand(root, arguments);
}

}  // namespace twofold
