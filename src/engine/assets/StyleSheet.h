#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Element.h"

namespace twofold {

// What all templates share: named values, named sets of attributes, shorthands for common components, and the faces
// of the one typeface that all text is set in.
class StyleSheet {
public:
    static constexpr AssetKind kKind{"styles", ".xml"};
    static constexpr std::string_view kPath = "Styles";
    static std::shared_ptr<const StyleSheet> Parse(const AssetFile& file);

    struct Field {
        std::string component;
        std::string name;
    };

    // A face by its family and style as the system's font configuration knows them.
    struct Face {
        std::string family;
        std::string style;
        // What to install when it is missing.
        std::string package;
        // In ems: how much bolder it is drawn, so that faces of other weights look alike.
        float thickening = 0;
    };

    // Gives the element the attributes of its styles that it does not set itself, and resolves "@name" values.
    void Apply(Element& element) const;

    // Both are null for a name that is no shorthand.
    const std::string* ComponentOfElement(const std::string& tag) const;
    const Field* FieldOfAttribute(const std::string& attribute) const;
    // In their order: a character is drawn by the first that has it.
    const std::vector<Face>& Faces() const { return faces_; }

private:
    void Resolve(Attribute& attribute) const;
    void ResolveBelow(Element& element) const;

    std::map<std::string, std::string, std::less<>> values_;
    std::map<std::string, std::vector<Attribute>, std::less<>> styles_;
    std::map<std::string, std::string> elements_;
    std::map<std::string, Field> attributes_;
    std::vector<Face> faces_;
};

}  // namespace twofold
