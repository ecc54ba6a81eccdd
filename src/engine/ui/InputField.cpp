/*
 * Lets the player edit a line of text held in an edit buffer, with the label showing a rendering
 * of it. Input calls Type, Compose, PressKey and FocusChanged for the focused field. Each change
 * ends in Show, which rebuilds the label, slides it and places the caret. Text still being
 * composed is shown at the caret but stays out of the value until it is typed.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Clip.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Text.h"

namespace twofold {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr std::string_view kMask = "•";

}  // namespace

void InputField::Bind(Binder& bind) {
    Control::Bind(bind);
    bind.Field("label", label_);
    bind.Field("caret", caret_);
    bind.Optional("placeholder", placeholder_);
    bind.Field("masked", masked_);
    if (int limit = 0; bind.Field("limit", limit)) buffer_.SetLimit(limit);
    bind.Event("changed", changed);
    bind.Event("endEdit", endEdit);
}

// Emits no changed signal, as that is for the player's edits. Before the field is live only the
// value is stored, and OnEnable shows it.
void InputField::SetText(std::string text) {
    buffer_.SetValue(std::move(text));
    composition_.clear();
    if (IsLive()) Show();
}

void InputField::Type(const std::string& text) {
    // A copy, since GetText returns a reference into the buffer that is about to change.
    const std::string before = GetText();
    composition_.clear();
    buffer_.Insert(text);
    Edited(before);
}

void InputField::Compose(std::string text) {
    composition_ = std::move(text);
    Show();
}

void InputField::PressKey(EditKey key) {
    // While characters are being chosen, the keys belong to the input method.
    if (!composition_.empty()) return;
    const std::string before = GetText();
    switch (key) {
        case EditKey::Backspace: buffer_.EraseBefore(); break;
        case EditKey::Delete: buffer_.EraseAfter(); break;
        case EditKey::Left: buffer_.MoveLeft(); break;
        case EditKey::Right: buffer_.MoveRight(); break;
        case EditKey::Home: buffer_.MoveToStart(); break;
        case EditKey::End: buffer_.MoveToEnd(); break;
        // Losing the focus emits endEdit through FocusChanged, and there is no edit to report.
        case EditKey::Enter: return Input::SetFocus(nullptr);
    }
    Edited(before);
}

void InputField::FocusChanged(bool focused) {
    composition_.clear();
    buffer_.MoveToEnd();
    Show();
    if (!focused) endEdit.Emit(GetText());
}

void InputField::OnCreate() {
    Control::OnCreate();
    label_->SetWraps(false);
    label_->SetShrinks(false);
    // The place of the unslid label, from which Show counts each slide.
    labelRest_ = label_->GetNode()->AnchoredPosition();
    label_->GetNode()->Parent()->AddComponent<Clip>();
}

void InputField::OnDisable() {
    Control::OnDisable();
    if (IsFocused()) Input::SetFocus(nullptr);
}

void InputField::OnUpdate() {
    // The caret shows for the first half of each second since the last Show, so it stays visible
    // right after a keystroke.
    caret_->SetActive(IsFocused() && std::fmod(Clock::UnscaledTime() - blinkStart_, kBlinkSeconds) < kBlinkSeconds / 2);
}

// The first tap only takes the focus; later ones move the caret. Offsets in the label match the
// buffer only when it shows the plain text, so masked or composing fields are left out.
void InputField::OnTapped() {
    if (!IsFocused()) return Input::SetFocus(this);
    if (masked_ || !composition_.empty()) return;
    buffer_.MoveTo(label_->OffsetAt(ScreenToLocal(*label_->GetNode(), Input::PointerPosition())));
    Show();
}

void InputField::Edited(const std::string& before) {
    Show();
    // Moving the caret, or erasing at an end, redraws without a signal.
    if (GetText() != before) changed.Emit(GetText());
}

std::string InputField::Shown(std::string_view text) const {
    if (!masked_) return std::string(text);
    std::string dots;
    // One dot for each character, not for each byte.
    for (int count = EditBuffer::CountCharacters(text); count > 0; --count) dots += kMask;
    return dots;
}

void InputField::Show() {
    // Its length is the caret's offset in the shown string, where a masked character has the size
    // of a dot.
    const std::string lead = Shown(buffer_.BeforeCaret()) + Shown(composition_);
    label_->SetText(lead + Shown(buffer_.AfterCaret()));
    if (placeholder_) placeholder_->SetActive(label_->GetText().empty());
    blinkStart_ = Clock::UnscaledTime();

    Node& line = *label_->GetNode();
    const Vec2 caret = IsFocused() ? label_->CaretPosition(lead.size()) : Vec2{};
    // With the caret at 210, a caret width of 2 and the right edge at 200, the line slides left by
    // 12.
    const float beyondEnd = std::max(0.0f, caret.x + caret_->Size().x - line.LocalRect().max.x);
    line.SetAnchoredPosition(labelRest_ - Vec2(beyondEnd, 0));
    // Must follow the slide, since the world position depends on where the label now is.
    caret_->SetPosition(line.LocalToWorld(caret));
    caret_->SetActive(IsFocused());
}

TWOFOLD_COMPONENT(InputField);

}  // namespace twofold
