#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"

namespace twofold {

// Where something was written.
struct SourceLine {
    std::shared_ptr<const std::string> file;
    int line = 0;

    [[noreturn]] void Fail(const std::string& problem) const { throw ContentError(*file, line, problem); }
};

struct Attribute {
    std::string name;
    std::string value;
    SourceLine where;
};

// An XML element that remembers its file and line.
struct Element {
    // The root element of the file; throws `ContentError` for malformed XML.
    static Element Parse(const AssetFile& file);

    const Attribute* Find(std::string_view name) const;
    // Throws `ContentError` when the attribute is missing.
    const std::string& Required(std::string_view name) const;
    // Adds the attribute, or replaces the one of that name.
    void Set(Attribute attribute);

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;
    SourceLine where;
};

}  // namespace twofold
