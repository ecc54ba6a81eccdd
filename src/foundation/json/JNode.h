#pragma once

#include <map>
#include <vector>

#include "foundation/json/JToken.h"

namespace twofold {

// The storage behind JToken handles, shared among them. Private to the JSON library.
struct JNode {
    static std::shared_ptr<JNode> Make(JType type, std::string_view name = {}) {
        auto node = std::make_shared<JNode>();
        node->type = type;
        node->name = name;
        return node;
    }

    JType type = JType::None;
    std::string name;
    JPayload payload;
    std::vector<JToken> children;
    // For an object: where each key's node stands in `children`.
    std::map<std::string, size_t, std::less<>> positions;
};

}  // namespace twofold
