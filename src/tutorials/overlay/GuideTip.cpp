#include "tutorials/overlay/GuideTip.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ModMenu.h"
#include "screens/board/GameBoard.h"
#include "screens/board/IPage.h"
#include "tutorials/overlay/BalloonPlace.h"
#include "tutorials/overlay/GuideAnimation.h"

namespace twofold {
namespace {

constexpr float kBackdropShare = 0.4f;
constexpr std::string_view kBoardTopBar = "Top";

// Like Node::Find, but passes over what is switched off, such as the spare cells of a list.
Node* FindShown(Node& from, std::string_view path) {
    if (path.empty()) return &from;
    const auto [name, rest] = SplitAtFirst(path, '/');
    for (Node* child : from.Children()) {
        if (!child->IsActive() || child->Name() != name) continue;
        if (Node* found = FindShown(*child, rest)) return found;
    }
    return nullptr;
}

Vec2 Larger(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

Rect Enclosing(const Rect& a, const Rect& b) {
    return {-Larger(-a.min, -b.min), Larger(a.max, b.max)};
}

// What a tip about a control speaks of lies on the control's dialog, or on its page of the board: the whole of that is
// read together with the tip. On the board the top bar, with the wallet, stays readable too.
std::vector<const Node*> ReadingZones(Node& control) {
    const Node* page = nullptr;
    for (Node* node = &control; node; node = node->Parent()) {
        if (!page && node->GetComponent<IPage>()) page = node;
        const Node* holder = node->Parent();
        if (!holder || holder->Name() != "Group") continue;
        const GameBoard* board = node->GetComponent<GameBoard>();
        if (!board) return {node};
        std::vector<const Node*> zones{node->Find(kBoardTopBar)};
        // A control of the board itself, such as a page button, leaves the page shown to be read.
        if (const IPage* shown = board->CurrentPage(); !page && shown) {
            const auto& pages = node->Find("Content")->Children();
            const auto found = std::ranges::find(pages, shown, [](const Node* p) { return p->GetComponent<IPage>(); });
            if (found != pages.end()) page = *found;
        }
        if (page) zones.push_back(page);
        return zones;
    }
    return {};
}

// The texts and controls shown in the zone, less what covers so much of the screen that it is a backdrop.
void CollectReading(const Node& node, const Rect& screen, float margin, std::vector<Rect>& rects) {
    if (!node.IsActive()) return;
    const Text* label = node.GetComponent<Text>();
    const bool showsText = label && label->IsEnabled() && !label->GetText().empty() && label->Alpha() > 0;
    if (showsText || TakesTouches(node)) {
        const Rect rect = node.WorldRect();
        const Vec2 size = rect.Size();
        const Vec2 screenSize = screen.Size();
        if (rect.Overlaps(screen) && size.x * size.y < kBackdropShare * screenSize.x * screenSize.y) {
            rects.push_back({rect.min - Vec2{margin, margin}, rect.max + Vec2{margin, margin}});
        }
    }
    for (const Node* child : node.Children()) CollectReading(*child, screen, margin, rects);
}

}  // namespace

bool GuideTip::Show(const std::string& content, Vec2 contentPosOffset, std::string_view targetPath, bool isShowFinger) {
    Node* control = FindShown(*ModMenu::Ins()->GetNode(), "Group/" + std::string(targetPath));
    if (!control) {
        Log::Error("[GuideTip] Missing object: {}", targetPath);
        return false;
    }
    Ins()->OnShow(content, contentPosOffset, control, isShowFinger);
    return true;
}

void GuideTip::Show(const std::string& content) {
    Ins()->OnShow(content, {}, nullptr, false);
}

void GuideTip::OnlyTipsShow(const std::string& content, Vec2 contentPosOffset) {
    Ins()->SetContent(content, contentPosOffset);
}

void GuideTip::Hide() {
    if (GuideTip* tip = Ins()) tip->GetNode()->SetActive(false);
}

void GuideTip::Bind(Binder& bind) {
    bind.Field("guideAnimation", guideAnimation);
    bind.Field("txtContent", txtContent);
    bind.Field("finger", finger);
    bind.Field("goFinger", goFinger);
    bind.Field("gesture", gesture_);
    bind.Field("balloonArea", balloonArea_);
    bind.Field("balloonGap", balloonGap_);
    bind.Field("readingGap", readingGap_);
    bind.Action("OnFingerClick", &GuideTip::OnFingerClick);
    bind.Action("OnSkipGuideClick", &GuideTip::OnSkipGuideClick);
}

void GuideTip::OnCreate() {
    Singleton::OnCreate();
    Hide();
}

void GuideTip::OnShow(const std::string& content, Vec2 contentPosOffset, Node* control, bool isShowFinger) {
    // Off and on again, so that the animations of a tip that replaces another start over.
    Hide();
    GetNode()->SetActive(true);
    isClicked = false;
    target = control;
    largestTargetSize_ = {};
    finger->SetActive(control != nullptr);
    goFinger->SetActive(isShowFinger);
    SetContent(content, contentPosOffset);

    // The control may be on a screen that opened in this frame.
    LayoutGroup::RunPending();
    const auto onMaskClick = [this] { OnContentClick(); };
    if (control) {
        guideAnimation->Mask(*control, onMaskClick);
    } else {
        guideAnimation->MaskAll(onMaskClick);
    }
    Arrange();
}

void GuideTip::MimeDrag() {
    gesture_->SetTrigger("Drag");
}

Node* GuideTip::Target() const {
    return target && target->IsActiveInHierarchy() ? target.Get() : nullptr;
}

void GuideTip::SetContent(const std::string& content, Vec2 contentPosOffset) {
    txtContent->SetText(content);
    balloonOffset_ = contentPosOffset;
    Balloon().SetActive(!content.empty());
}

Node& GuideTip::Balloon() const {
    return *txtContent->GetNode()->Parent();
}

void GuideTip::OnLateUpdate() {
    Arrange();
}

void GuideTip::Arrange() {
    const Vec2 gap{balloonGap_, balloonGap_};
    const Rect screen = GetNode()->WorldRect();
    // Without a target there is nothing to keep clear of.
    Rect keepOut = screen;
    reading_.clear();
    if (target) {
        guideAnimation->FollowTarget();
        PlaceFinger();
        largestTargetSize_ = Larger(largestTargetSize_, target->WorldRect().Size());
        keepOut = Rect::Around(finger->Position(), largestTargetSize_ + gap * 2.0f);
        if (goFinger->IsActive()) keepOut = Enclosing(keepOut, goFinger->WorldRect());
        for (const Node* zone : ReadingZones(*target)) {
            if (zone) CollectReading(*zone, screen, readingGap_, reading_);
        }
    }
    const Rect wanted = Rect::Around(screen.Center() + balloonOffset_, Balloon().Size());
    const Rect bounds = balloonArea_->WorldRect();
    // The same question as in the last frame has the same answer.
    if (wanted == lastWanted_ && bounds == lastBounds_ && keepOut == lastKeepOut_ && reading_ == lastReading_) return;
    Balloon().SetPosition(BalloonPlace(wanted, bounds, keepOut, reading_));
    lastWanted_ = wanted;
    lastBounds_ = bounds;
    lastKeepOut_ = keepOut;
    std::swap(lastReading_, reading_);
}

void GuideTip::PlaceFinger() {
    const Vec2 center = target->WorldRect().Center();
    const float side = 2 * guideAnimation->Diameter();
    finger->SetPosition(center);
    finger->SetSize({side, side});

    // The hand comes from the lower right, and from the other side where it would leave the screen.
    const Rect screen = GetNode()->WorldRect();
    const Vec2 reach = goFinger->Size();
    goFinger->SetScale({center.x + reach.x > screen.max.x ? -1 : 1, center.y - reach.y < screen.min.y ? -1 : 1});
}

void GuideTip::OnFingerClick() {
    if (Node* control = Target()) {
        if (Button* button = control->GetComponent<Button>()) {
            button->click.Emit();
        } else {
            Input::SendClick(*control);
        }
    }
    if (onClick) onClick();
}

void GuideTip::OnContentClick() {
    Log::Info("OnContentClick");
    if (target || isClicked) return;
    isClicked = true;
    if (onClick) onClick();
}

TWOFOLD_COMPONENT(GuideTip);

}  // namespace twofold
