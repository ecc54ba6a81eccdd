/*
 * Runs a selection list that exists only while it is open. A tap creates a backdrop and one item
 * for each option; choosing an item, tapping the backdrop, pressing the back key, tapping the
 * control again or disabling it all end in `Fold`, which destroys them. The backdrop reference
 * doubles as the open state.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

namespace twofold {
namespace {

// Above every page and dialog.
constexpr int kListOrder = 30000;
// Larger than any screen.
constexpr Vec2 kBackdropSize{20000, 20000};

}  // namespace

void Dropdown::Bind(Binder& bind) {
    Control::Bind(bind);
    bind.Field("label", label_);
    bind.Field("list", list_);
    bind.Required("item", item_);
    bind.Field("options", options_);
    bind.Field("value", value_);
    bind.Event("changed", changed);
}

void Dropdown::SetValue(int index) {
    // With three options, 5 becomes 2. With none, the upper bound is -1 and the outer `max` brings
    // the index back to 0.
    index = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    const bool isChange = std::exchange(value_, index) != index;
    ShowValue();
    if (isChange) changed.Emit(index);
}

void Dropdown::OnCreate() {
    Control::OnCreate();
    list_->AddComponent<Canvas>()->SetSortingOrder(kListOrder);
    Fold();
    // Brings a bound value into range and fills the label.
    SetValue(value_);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Fold();
}

void Dropdown::OnUpdate() {
    if (IsUnfolded() && Input::TakeBackKey(this)) Fold();
}

void Dropdown::OnTapped() {
    if (IsUnfolded()) return Fold();
    backdrop_ = Node::Create("Backdrop", GetNode());
    backdrop_->SetSize(kBackdropSize);
    // One below the list, so that items get their taps first and the backdrop gets those that miss
    // them.
    backdrop_->AddComponent<Canvas>()->SetSortingOrder(kListOrder - 1);
    backdrop_->AddComponent<Button>()->click.Connect(this, &Dropdown::Fold);
    for (int index = 0; index < static_cast<int>(options_.size()); ++index) AddItem(index);
    list_->SetActive(true);
    // As a phone's back key folds an open list first, before it closes what the list stands on.
    Input::ReserveBackKey(this);
}

void Dropdown::AddItem(int index) {
    Node* item = items_.emplace_back(item_->InstantiateAs("Item" + std::to_string(index), list_));
    if (auto* text = item->GetComponentInChildren<Text>()) text->SetText(options_[index]);
    if (Node* mark = item->Find("Mark")) mark->SetActive(index == value_);
    item->AddComponent<Button>()->click.Connect(this, [this, index] {
        // The list is folded before listeners hear of the choice. `changed`, if the value differs,
        // comes before `chosen`.
        Fold();
        SetValue(index);
        chosen.Emit(index);
    });
}

void Dropdown::Fold() {
    Input::ReleaseBackKey(this);
    // Also runs when nothing is open: the backdrop is then null, and the loop passes over it. Both
    // members are emptied before any node is destroyed.
    items_.push_back(std::exchange(backdrop_, nullptr));
    for (Node* node : std::exchange(items_, {})) {
        if (node) node->Destroy();
    }
    list_->SetActive(false);
}

void Dropdown::ShowValue() {
    // An empty option list leaves `value_` at 0, which must not be used as an index.
    label_->SetText(options_.empty() ? "" : options_[value_]);
}

TWOFOLD_COMPONENT(Dropdown);

}  // namespace twofold
