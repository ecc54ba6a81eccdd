#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace twofold {

class RecyclingList;
class Text;

// Sets the labels below its node that bear one of its names to one size for each name: that of the one that had to
// shrink most. A row of tabs or the rows of a list then read alike, however long each text is. Of a list on its node
// every item counts, also those out of view, so that the rows keep their size as the list scrolls.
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

    void OnCreate() override;
    void OnLateUpdate() override;
    // Whether the list's items changed since they were last measured; then they are measured again.
    bool MeasureEveryItem();

    // Finds the labels of each name again, when something below the node came, went or was switched on or off.
    void CollectMembersIfChanged();
    // Whether the labels of that name are those last sized, with the same texts and boxes.
    bool IsAsSeen(std::size_t name) const;
    static bool IsShown(const Text* label);

    std::vector<std::string> labels_;
    std::vector<std::vector<Ref<Text>>> members_;
    std::uint64_t collectedAt_ = std::numeric_limits<std::uint64_t>::max();
    std::vector<std::vector<Seen>> seen_;
    Ref<RecyclingList> list_;
    // The list's generation when its items were measured, and for each name the smallest size among them (0: none).
    std::uint64_t measured_ = std::numeric_limits<std::uint64_t>::max();
    std::vector<float> itemsSmallest_;
};

}  // namespace twofold
