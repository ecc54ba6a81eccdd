#pragma once

#include "engine/assets/Element.h"

namespace twofold {

// Replaces every <use> in a template by the template it names, filling in parameters and slots.
Element ExpandIncludes(const Element& root);

// Components are written with a capital letter, everything else without.
inline bool IsComponentElement(const Element& element) {
    return element.tag.front() >= 'A' && element.tag.front() <= 'Z';
}

}  // namespace twofold
