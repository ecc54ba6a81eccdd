/*
 * Runs the opening and closing of pages and dialogs as a queue of small steps. A public call
 * queues one operation through Run; in its turn it plans its parts with Then, ahead of whatever
 * waits, so one operation is finished before the next begins. Opening builds the group and then
 * tells its components; closing takes the group off the pages at once, tells its components and
 * only then despawns them. Steps that change nodes set `busy_`, and calls made from inside them
 * wait in the queue.
 */
#include "foundation/ui/UIStack.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/UIBehaviour.h"
#include "foundation/util/SceneObjectExtension.h"

namespace twofold {

void UIStack::Bind(Binder& bind) {
    bind.Field("CreateGroupHolder", CreateGroupHolder);
    bind.Field("CreateCanvasPerObject", CreateCanvasPerObject);
    bind.Field("CanvasSortOffset", CanvasSortOffset);
}

void UIStack::OnCreate() {
    ThisCanvas = GetComponent<Canvas>();
}

Ref<UIGroup> UIStack::CoverWith(std::vector<TemplatePtr> templates, UIArgs args) {
    const auto group = std::make_shared<UIGroup>();
    Run([=, this] {
        if (!pages_.empty()) {
            for (const auto& covered : pages_.back()) PlanNews(*covered, [](auto& ui) { ui.OnUIPause(true); });
            PlanVisibility(pages_.back(), false);
        }
        PlanOpening(group, templates, args, true);
    });
    // If the stack is busy, the group is still without items here, and the queued operation keeps
    // it alive.
    return group.get();
}

Ref<UIGroup> UIStack::OverlayWith(std::vector<TemplatePtr> templates, UIArgs args) {
    const auto group = std::make_shared<UIGroup>();
    Run([=, this] {
        if (UIGroup* below = TopGroup()) {
            below->overlaid_ = true;
            PlanNews(*below, [](auto& ui) { ui.OnUIPause(false); });
        }
        PlanOpening(group, templates, args, pages_.empty());
    });
    return group.get();
}

void UIStack::Back(bool destroy) {
    Run([=, this] {
        if (pages_.empty()) return Log::Error("没有任何界面可以回退");
        // Read first, since PlanClosing takes the group off the stack at once.
        const bool uncovers = !HasDialog();
        PlanClosing(*TopGroup(), destroy);
        PlanReturn(uncovers);
    });
}

// Closes from the top down. From pages A, B, C back to A, C and B close and just A is shown and
// resumed; B stays hidden. A group that is not on the stack is never met, so everything closes.
void UIStack::BackTo(Ref<UIGroup> group, bool destroy) {
    Run([=, this] {
        if (pages_.empty()) return Log::Error("fail");
        bool uncovers = false;
        while (!pages_.empty() && TopGroup() != group.Get()) {
            uncovers = uncovers || !HasDialog();
            PlanClosing(*TopGroup(), destroy);
        }
        PlanReturn(uncovers);
    });
}

void UIStack::Close(Ref<UIGroup> group, bool destroy) {
    Run([=, this] {
        // A group that has closed has no stack, so closing it twice does nothing.
        if (!group || group->Stack != this) return;
        const bool uncovers = group.Get() == TopGroup() && !HasDialog();
        PlanClosing(*group, destroy);
        PlanReturn(uncovers);
    });
}

// A call from a component's news finds `busy_` false and runs the queue itself: first the rest of
// the current operation, then its own, all before it returns. A call from a busy step just queues,
// and the loop already running picks it up.
void UIStack::Run(Step operation) {
    steps_.push_back(std::move(operation));
    if (busy_) return;
    while (!steps_.empty()) {
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        planned_ = 0;
        Guarded(step);
        busy_ = false;
    }
}

// `planned_` counts the steps that the running step has planned: with X waiting, planning a and b
// gives a, b, X. Inserting at the front alone would reverse them.
void UIStack::Then(Step step) {
    steps_.insert(steps_.begin() + planned_++, std::move(step));
}

void UIStack::PlanNews(const Ref<Component>& component, const News& news) {
    Then([component, news] {
        // A component destroyed before its turn leaves an empty handle, and the cast of null skips
        // it.
        if (auto* behaviour = dynamic_cast<IUIStackBehaviour*>(component.Get())) news(*behaviour);
    });
}

void UIStack::PlanNews(const UIGroup& group, const News& news) {
    for (const UIItem& item : group.Items) {
        for (const Ref<Component>& component : item.UiStackBehaviours) PlanNews(component, news);
    }
}

void UIStack::PlanOpening(const std::shared_ptr<UIGroup>& group, std::vector<TemplatePtr> templates, UIArgs args,
                          bool newPage) {
    Then([this, group, newPage, templates = std::move(templates)] {
        busy_ = true;
        if (newPage) pages_.emplace_back();
        pages_.back().push_back(group);
        Build(*group, templates);
        UpdateCanvasOrder();
    });
    // A step of its own, since the items exist only after Build has run.
    Then([this, group, args = std::move(args)] {
        for (const UIItem& item : group->Items) {
            for (const Ref<Component>& component : item.UiStackBehaviours) {
                PlanNews(component, [](auto& ui) { ui.OnUIShow(); });
                PlanNews(component, [args](auto& ui) { args.DeliverTo(ui); });
            }
        }
    });
}

void UIStack::PlanClosing(const UIGroup& group, bool destroy) {
    // The group has no stack from here on, so IsOpen() is already false in OnUIClose.
    const std::shared_ptr<UIGroup> closing = Remove(group);
    PlanNews(*closing, [](auto& ui) { ui.OnUIClose(); });
    Then([this, closing, destroy] {
        busy_ = true;
        for (const UIItem& item : closing->Items) Despawn(item.Instance.Get(), destroy);
        // After the despawns, which move pooled instances out of the holder; otherwise they would
        // be destroyed with it.
        if (closing->Holder) closing->Holder->Destroy();
    });
}

void UIStack::PlanReturn(bool uncovered) {
    if (pages_.empty()) return;
    if (uncovered) {
        PlanVisibility(pages_.back(), true);
        for (const auto& group : pages_.back()) PlanNews(*group, [](auto& ui) { ui.OnUIResume(true); });
    }
    // With B over A and C over B, closing B resumes nothing; closing C then resumes A, whose mark
    // is still set.
    if (std::exchange(TopGroup()->overlaid_, false)) PlanNews(*TopGroup(), [](auto& ui) { ui.OnUIResume(false); });
    Then([this] { UpdateCanvasOrder(); });
}

void UIStack::Build(UIGroup& group, const std::vector<TemplatePtr>& templates) {
    group.Stack = this;
    if (CreateGroupHolder) {
        group.Holder = Node::Create("Group", GetNode());
        group.Holder->SetPlacement(Placement::Fill());
    }
    for (const TemplatePtr& source : templates) {
        UIItem& item = group.Items.emplace_back();
        item.Template = source;
        item.Instance = SpawnUnder(source, group.Holder ? group.Holder.Get() : GetNode());
        if (!item.Instance) continue;
        if (CreateCanvasPerObject) item.InstanceCanvas = GetOrAddComponent<Canvas>(*item.Instance);
        for (Component* component : item.Instance->GetComponents<Component>()) {
            if (dynamic_cast<IUIStackBehaviour*>(component)) item.UiStackBehaviours.emplace_back(component);
            if (auto* behaviour = dynamic_cast<UIBehaviour*>(component)) behaviour->group_ = &group;
        }
    }
    OnUIGroupCreated(group);
}

// The group must be on one of the pages.
std::shared_ptr<UIGroup> UIStack::Remove(const UIGroup& group) {
    std::shared_ptr<UIGroup> removed;
    for (UIPage& page : pages_) {
        const auto found = std::ranges::find(page, &group, &std::shared_ptr<UIGroup>::get);
        if (found == page.end()) continue;
        removed = *found;
        page.erase(found);
    }
    // No page stays empty, so `pages_.back()` has a group whenever there are pages.
    std::erase_if(pages_, [](const UIPage& page) { return page.empty(); });
    removed->Stack = nullptr;
    return removed;
}

void UIStack::PlanVisibility(const UIPage& page, bool visible) {
    Then([this, page, visible] {
        busy_ = true;
        for (const auto& group : page) {
            for (const UIItem& item : group->Items) {
                if (item.Instance) item.Instance->SetActive(visible);
            }
        }
    });
}

void UIStack::UpdateCanvasOrder() {
    if (pages_.empty()) return;
    // From order 5 with an offset of 10, the canvases get 5, 15, 25; an inactive one uses up no
    // number.
    int order = ThisCanvas ? ThisCanvas->SortingOrder() : 0;
    for (const auto& group : pages_.back()) {
        for (const UIItem& item : group->Items) {
            if (!item.InstanceCanvas || !item.Instance->IsActive()) continue;
            item.InstanceCanvas->SetSortingOrder(order);
            order += CanvasSortOffset;
        }
    }
}

}  // namespace twofold
