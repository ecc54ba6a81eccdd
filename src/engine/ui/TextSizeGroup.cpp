#include "engine/ui/TextSizeGroup.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace twofold {

TWOFOLD_COMPONENT(TextSizeGroup);

void TextSizeGroup::Bind(Binder& bind) {
    bind.Required("labels", labels_);
}

// Looks again only when a label came, went, or changed its text or its box.
void TextSizeGroup::OnLateUpdate() {
    seen_.resize(labels_.size());
    const std::vector<Text*> all = GetNode()->GetComponentsInChildren<Text>();
    for (std::size_t name = 0; name < labels_.size(); ++name) {
        std::vector<Text*> group;
        std::vector<Seen> now;
        for (Text* label : all) {
            const Node& node = *label->GetNode();
            if (node.Name() != labels_[name] || !label->IsLive() || !node.IsActiveInHierarchy()) continue;
            group.push_back(label);
            now.push_back({label, label->GetText(), node.Size()});
        }
        if (now == seen_[name]) continue;
        seen_[name] = std::move(now);
        float smallest = 0;
        for (const Text* label : group) {
            const float fitted = label->FittedFontSize();
            smallest = smallest > 0 ? std::min(smallest, fitted) : fitted;
        }
        for (Text* label : group) label->SetLargestFontSize(smallest);
    }
}

}  // namespace twofold
