/*
 * Queues pointer and key events as closures and runs them in order in Dispatch, so handlers run at
 * one point of the frame. All state sits in one static struct, which Reset replaces. Pointer
 * events go to the router, while text and edit keys go to the focused field. SetFocus is the one
 * place where focus moves and fields are told of it.
 */
#include "engine/ui/Input.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerRouter.h"

namespace twofold {
namespace {

struct State {
    std::vector<std::function<void()>> queue;
    PointerRouter pointer;
    Ref<InputField> focus;
    bool enabled = true;
    bool backPending = false;
    Ref<Object> backKeyHolder;
};

State state;

void Post(std::function<void()> event) {
    state.queue.push_back(std::move(event));
}

// The focus is looked up on delivery, not on posting, so text typed right after a press goes to
// the field which that press left focused. Without one it is dropped.
void PostToFocus(std::function<void(InputField&)> event) {
    Post([event = std::move(event)] {
        if (state.focus) event(*state.focus);
    });
}

void CancelWhileOff() {
    if (!state.enabled) state.pointer.Cancel();
}

}  // namespace

void Input::MovePointer(Vec2 position) {
    Post([position] { state.pointer.Move(position); });
}

void Input::PressPointer(Vec2 position) {
    Post([position] {
        // Editing ends first, so a button pressed next to the field sees the finished text.
        if (state.focus && !TapReaches(position, *state.focus->GetNode())) SetFocus(nullptr);
        state.pointer.Press(position);
    });
}

void Input::ReleasePointer(Vec2 position) {
    Post([position] { state.pointer.Release(position); });
}

void Input::LeavePointer() {
    Post([] { state.pointer.Leave(); });
}

void Input::TurnWheel(float notches) {
    Post([notches] { state.pointer.TurnWheel(notches); });
}

void Input::PressBack() {
    Post([] {
        // While a field is being edited, the back key only ends the editing and is not offered to
        // TakeBackKey.
        state.backPending = !state.focus;
        SetFocus(nullptr);
    });
}

void Input::TypeText(std::string text) {
    PostToFocus([text = std::move(text)](InputField& field) { field.Type(text); });
}

void Input::Compose(std::string text) {
    PostToFocus([text = std::move(text)](InputField& field) { field.Compose(text); });
}

void Input::PressKey(EditKey key) {
    PostToFocus([key](InputField& field) { field.PressKey(key); });
}

void Input::Dispatch() {
    // An untaken back press lasts until the next dispatch.
    state.backPending = false;
    // The queue is swapped out first, so events posted by a handler wait for the next dispatch and
    // do not disturb this loop.
    for (const auto& event : std::exchange(state.queue, {})) {
        // Checked for each event: once a handler turns input off, the rest of the batch is
        // dropped, not kept.
        if (state.enabled) Guarded(event);
    }
    // Runs even when no event came, so a press under way ends in the first dispatch after input
    // goes off.
    Guarded(CancelWhileOff);
}

void Input::Reset() {
    state = {};
}

void Input::SetEnabled(bool enabled) {
    state.enabled = enabled;
}

bool Input::IsEnabled() {
    return state.enabled;
}

Vec2 Input::PointerPosition() {
    return state.pointer.Position();
}

bool Input::TakeBackKey(const Object* asker) {
    if (state.backKeyHolder && state.backKeyHolder.Get() != asker) return false;
    // Reading also clears it, so a second asker gets false.
    return std::exchange(state.backPending, false);
}

void Input::ReserveBackKey(Object* holder) {
    state.backKeyHolder = holder;
}

void Input::ReleaseBackKey(const Object* holder) {
    if (state.backKeyHolder.Get() == holder) state.backKeyHolder = nullptr;
}

bool Input::IsBackKeyPending() {
    return state.backPending;
}

void Input::SendClick(Node& node) {
    state.pointer.Click(node);
}

InputField* Input::Focus() {
    return state.focus.Get();
}

void Input::SetFocus(InputField* field) {
    if (field == Focus()) return;
    // The focus changes before either field hears of it, because both ask IsFocused while they
    // redraw. The new field is told first, then the old one, which emits endEdit.
    const Ref<InputField> previous = std::exchange(state.focus, field);
    if (field) field->FocusChanged(true);
    if (previous) previous->FocusChanged(false);
}

}  // namespace twofold
