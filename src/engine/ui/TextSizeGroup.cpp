#include "engine/ui/TextSizeGroup.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"

namespace twofold {

TWOFOLD_COMPONENT(TextSizeGroup);

void TextSizeGroup::Bind(Binder& bind) {
    bind.Required("labels", labels_);
}

void TextSizeGroup::OnCreate() {
    list_ = GetComponent<RecyclingList>();
}

bool TextSizeGroup::MeasureEveryItem() {
    if (!list_ || list_->Generation() == measured_) return false;
    measured_ = list_->Generation();
    itemsSmallest_.assign(labels_.size(), 0);
    list_->VisitEveryItem([this](const Node& cell) {
        for (const Text* label : cell.GetComponentsInChildren<Text>()) {
            const auto name = std::ranges::find(labels_, label->GetNode()->Name());
            if (name == labels_.end() || label->GetText().empty()) continue;
            float& smallest = itemsSmallest_[name - labels_.begin()];
            const float fitted = label->FittedFontSize();
            smallest = smallest > 0 ? std::min(smallest, fitted) : fitted;
        }
    });
    return true;
}

// Looks again only when a label came, went, or changed its text or its box, or the list's items changed.
void TextSizeGroup::OnLateUpdate() {
    seen_.resize(labels_.size());
    const bool itemsChanged = MeasureEveryItem();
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
        if (now == seen_[name] && !itemsChanged) continue;
        seen_[name] = std::move(now);
        float smallest = name < itemsSmallest_.size() ? itemsSmallest_[name] : 0;
        for (const Text* label : group) {
            const float fitted = label->FittedFontSize();
            smallest = smallest > 0 ? std::min(smallest, fitted) : fitted;
        }
        for (Text* label : group) label->SetLargestFontSize(smallest);
    }
}

}  // namespace twofold
