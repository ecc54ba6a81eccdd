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

void TextSizeGroup::CollectMembersIfChanged() {
    if (GetNode()->SubtreeGeneration() == collectedAt_) return;
    collectedAt_ = GetNode()->SubtreeGeneration();
    members_.assign(labels_.size(), {});
    for (Text* label : GetNode()->GetComponentsInChildren<Text>()) {
        const Node& node = *label->GetNode();
        const auto name = std::ranges::find(labels_, node.Name());
        if (name == labels_.end() || !node.IsActiveInHierarchy()) continue;
        members_[name - labels_.begin()].emplace_back(label);
    }
}

// Looks again only when a label came, went, or changed its text or its box, or the list's items changed. The labels
// are found anew only when the tree below changed, since a walk of a whole screen each frame would cost more than all
// else that an idle board does.
void TextSizeGroup::OnLateUpdate() {
    seen_.resize(labels_.size());
    const bool itemsChanged = MeasureEveryItem();
    CollectMembersIfChanged();
    for (std::size_t name = 0; name < labels_.size(); ++name) {
        if (!itemsChanged && IsAsSeen(name)) continue;
        std::vector<Text*> group;
        std::vector<Seen> now;
        for (const Ref<Text>& member : members_[name]) {
            Text* label = member.Get();
            if (!IsShown(label)) continue;
            group.push_back(label);
            now.push_back({label, label->GetText(), label->GetNode()->Size()});
        }
        seen_[name] = std::move(now);
        float smallest = name < itemsSmallest_.size() ? itemsSmallest_[name] : 0;
        for (const Text* label : group) {
            const float fitted = label->FittedFontSize();
            smallest = smallest > 0 ? std::min(smallest, fitted) : fitted;
        }
        for (Text* label : group) label->SetLargestFontSize(smallest);
    }
}

// Compares where it stands, without copying a text, since this runs every frame.
bool TextSizeGroup::IsAsSeen(std::size_t name) const {
    auto seen = seen_[name].begin();
    for (const Ref<Text>& member : members_[name]) {
        const Text* label = member.Get();
        if (!IsShown(label)) continue;
        if (seen == seen_[name].end() || seen->label != label || seen->text != label->GetText() ||
            seen->box != label->GetNode()->Size()) {
            return false;
        }
        ++seen;
    }
    return seen == seen_[name].end();
}

bool TextSizeGroup::IsShown(const Text* label) {
    return label && label->IsLive() && label->GetNode()->IsActiveInHierarchy();
}

}  // namespace twofold
