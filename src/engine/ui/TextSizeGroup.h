#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace twofold {

class Text;

// Sets the labels below its node that bear one of its names to one size for each name: that of the one that had to
// shrink most. A row of tabs or the rows of a list then read alike, however long each text is.
class TextSizeGroup : public Component {
public:
    void Bind(Binder& bind) override;

private:
    // What the sizes were found for: each label, its text and its box.
    struct Seen {
        const Text* label;
        std::string text;
        Vec2 box;
        bool operator==(const Seen&) const = default;
    };

    void OnLateUpdate() override;

    std::vector<std::string> labels_;
    std::vector<std::vector<Seen>> seen_;
};

}  // namespace twofold
