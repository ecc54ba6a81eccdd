#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/ui/UIArgs.h"
#include "foundation/ui/UIGroup.h"
#include "foundation/ui/UIPool.h"

namespace twofold {

// A screen and the dialogs over it, oldest first.
using UIPage = std::vector<std::shared_ptr<UIGroup>>;

// The stack of pages on a canvas: opens, orders, notifies and closes screens and dialogs.
//
// Every operation is complete when it returns, also when a notification calls it: the interrupted
// operation then sends its remaining notifications first. So each behaviour hears show, pairs of pause
// and resume, and close, in that order, whatever the others do meanwhile.
class UIStack : public UIPool {
public:
    void Bind(Binder& bind) override;

    // Hides the top page behind a new one.
    Ref<UIGroup> CoverWith(std::vector<TemplatePtr> templates, UIArgs args = {});
    // Lays a group over the top page.
    Ref<UIGroup> OverlayWith(std::vector<TemplatePtr> templates, UIArgs args = {});
    // Closes the newest group.
    virtual void Back(bool destroy);
    // Closes groups until this one is the newest; one that is not on the stack empties it.
    void BackTo(Ref<UIGroup> group, bool destroy);
    // Closes this group wherever it lies; one that has closed already is ignored.
    void Close(Ref<UIGroup> group, bool destroy);

    const std::vector<UIPage>& Pages() const { return pages_; }
    UIGroup* TopGroup() const { return pages_.empty() ? nullptr : pages_.back().back().get(); }
    // Whether anything lies over the screen of the top page.
    bool HasDialog() const { return !pages_.empty() && pages_.back().size() > 1; }

    bool CreateGroupHolder = true;
    bool CreateCanvasPerObject = true;
    int CanvasSortOffset = 20;
    Ref<Canvas> ThisCanvas;

protected:
    void OnCreate() override;
    virtual void OnUIGroupCreated(UIGroup& /*group*/) {}

private:
    using Step = std::function<void()>;
    using News = std::function<void(IUIStackBehaviour&)>;

    // Finishes whatever is under way, then runs the operation and the steps it plans.
    void Run(Step operation);
    // Plans a step to follow the running one and those it has planned so far.
    void Then(Step step);

    void PlanNews(const Ref<Component>& component, const News& news);
    void PlanNews(const UIGroup& group, const News& news);
    void PlanOpening(const std::shared_ptr<UIGroup>& group, std::vector<TemplatePtr> templates, UIArgs args,
                     bool newPage);
    void PlanClosing(const UIGroup& group, bool destroy);
    void PlanVisibility(const UIPage& page, bool visible);
    void PlanReturn(bool uncovered);

    void Build(UIGroup& group, const std::vector<TemplatePtr>& templates);
    std::shared_ptr<UIGroup> Remove(const UIGroup& group);
    void UpdateCanvasOrder();

    std::vector<UIPage> pages_;
    std::deque<Step> steps_;
    std::ptrdiff_t planned_ = 0;
    // Set while instances come to life or are put away. An operation asked for by one of their own hooks
    // waits for that to end.
    bool busy_ = false;
};

}  // namespace twofold
