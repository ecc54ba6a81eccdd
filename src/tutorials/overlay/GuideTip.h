#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/util/Singleton.h"

namespace twofold {

class Animator;
class GuideAnimation;
class Text;

// The overlay that the guides lay over the real screens: a balloon with a tip, and a hand on the one control that may
// be tapped. It passes that tap on to the control, then reports it. It lives in the start scene and starts hidden.
class GuideTip : public Singleton<GuideTip> {
public:
    // Points at a control, named by its path from a screen or dialog of the page stack. The balloon stands at the
    // offset from the middle of the screen, or as near to it as leaves the control in view. When no such control is
    // shown it logs an error, changes nothing and gives false.
    static bool Show(const std::string& content, Vec2 contentPosOffset, std::string_view targetPath, bool isShowFinger);
    // A tip about no control, which one click anywhere answers.
    static void Show(const std::string& content);
    // Only changes the balloon.
    static void OnlyTipsShow(const std::string& content, Vec2 contentPosOffset);
    static void Hide();

    void Bind(Binder& bind) override;

    // `control` may be null, and an empty content shows no balloon.
    void OnShow(const std::string& content, Vec2 contentPosOffset, Node* control, bool isShowFinger);
    // Until the next tip, the hand shows a drag to the left in place of a tap.
    void MimeDrag();
    // The control of the present tip; null when there is none or it has left the screen.
    Node* Target() const;

    // Called when the player has answered the tip.
    std::function<void()> onClick;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void OnFingerClick();
    void OnContentClick();
    void OnSkipGuideClick() {}

    void SetContent(const std::string& content, Vec2 contentPosOffset);
    void Arrange();
    void PlaceFinger();
    Node& Balloon() const;

    Ref<GuideAnimation> guideAnimation;
    Ref<Text> txtContent;
    // The square over the target that takes the tap, and the hand inside it.
    Ref<Node> finger;
    Ref<Node> goFinger;
    Ref<Animator> gesture_;
    Ref<Node> target;
    bool isClicked = false;

    Vec2 balloonOffset_{};
    // Where the balloon may stand, and what it leaves free around the target.
    Ref<Node> balloonArea_;
    float balloonGap_ = 0;
    // What it leaves free around the texts and controls of the dialog or page that the tip speaks of.
    float readingGap_ = 0;
    std::vector<Rect> reading_;
    // A control that pulses would otherwise push the balloon to and fro.
    Vec2 largestTargetSize_{};
    // The last placement's question.
    Rect lastWanted_{};
    Rect lastBounds_{};
    Rect lastKeepOut_{};
    std::vector<Rect> lastReading_;
};

}  // namespace twofold
