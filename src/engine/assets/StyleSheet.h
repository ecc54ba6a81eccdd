#pragma once

#include <map>

#include "engine/assets/Element.h"

namespace twofold {

// What all templates share: named values, named sets of attributes, and shorthands for common components.
class StyleSheet {
public:
    static constexpr AssetKind kKind{"styles", ".xml"};
    static constexpr std::string_view kPath = "Styles";
    static std::shared_ptr<const StyleSheet> Parse(const AssetFile& file);

    struct Field {
        std::string component;
        std::string name;
    };

    // Gives the element the attributes of its styles that it does not set itself, and resolves "@name" values.
    void Apply(Element& element) const;

    // Both are null for a name that is no shorthand.
    const std::string* ComponentOfElement(const std::string& tag) const;
    const Field* FieldOfAttribute(const std::string& attribute) const;

private:
    void Resolve(Attribute& attribute) const;
    void ResolveBelow(Element& element) const;

    std::map<std::string, std::string, std::less<>> values_;
    std::map<std::string, std::vector<Attribute>, std::less<>> styles_;
    std::map<std::string, std::string> elements_;
    std::map<std::string, Field> attributes_;
};

}  // namespace twofold
