/*
 * Translates SDL events into calls on Input, and switches SDL's text input on and off to match the
 * focused field. While Window drains the event queue it hands FeedInput what it does not handle
 * itself, and it calls FollowKeyboardFocus after each engine step. Both share one mapping between
 * window points and screen pixels, which depends on the size last given to Screen.
 */
#include "engine/device/WindowInput.h"

#include <SDL.h>

#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"

namespace twofold {
namespace {

constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter},
};

// From the window's points, counted from the top left, to screen pixels.
Affine WindowToScreen(SDL_Window* window) {
    Cell points(1, 1);
    SDL_GetWindowSize(window, &points.x, &points.y);
    // The floor of 1 avoids dividing by zero. A 400 by 300 point window on an 800 by 600 pixel
    // screen has density 2, so point (10, 20) becomes pixel (20, 560): y is flipped to count
    // upwards.
    const Vec2 density = Screen::Size() / Vec2(std::max(points.x, 1), std::max(points.y, 1));
    return Affine::From({0, Screen::Size().y}, 0, {density.x, -density.y});
}

Vec2 PointerAt(int x, int y, SDL_Window* window) {
    // SDL reports whole points, so the half aims at the middle of the point.
    return WindowToScreen(window).Apply(Vec2(x, y) + 0.5f);
}

// SDL reports the first finger on a touch screen as the left button.
void FeedButton(const SDL_MouseButtonEvent& event, SDL_Window* window) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = PointerAt(event.x, event.y, window);
    if (event.state == SDL_PRESSED) return Input::PressPointer(point);
    Input::ReleasePointer(point);
    // A lifted finger, unlike a mouse, hovers nowhere, so the pointer leaves once the release is
    // delivered.
    if (event.which == SDL_TOUCH_MOUSEID) Input::LeavePointer();
}

void Paste() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) Input::TypeText(text.get());
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    // Holding the key goes back only once, whereas the edit keys below repeat while held.
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !event.repeat) Input::PressBack();
    if (code == SDLK_v && (event.keysym.mod & KMOD_CTRL) && Input::Focus()) Paste();
    for (const auto& [keyCode, key] : kEditKeys) {
        if (keyCode == code) Input::PressKey(key);
    }
}

}  // namespace

void FeedInput(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return Input::MovePointer(PointerAt(event.motion.x, event.motion.y, window));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedButton(event.button, window);
        case SDL_MOUSEWHEEL: return Input::TurnWheel(event.wheel.preciseY);
        case SDL_KEYDOWN: return FeedKey(event.key);
        case SDL_TEXTINPUT: return Input::TypeText(event.text.text);
        case SDL_TEXTEDITING: return Input::Compose(event.edit.text);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::LeavePointer();
            return;
        default: return;
    }
}

void FollowKeyboardFocus(SDL_Window* window) {
    const InputField* field = Input::Focus();
    if (!field) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    if (SDL_IsTextInputActive()) return;
    if (const Canvas* canvas = Canvas::RootOf(field->GetNode())) {
        // The field's box goes through the canvas's view to screen pixels, then back to the window
        // points SDL expects.
        const Rect box =
            (WindowToScreen(window).Inverse() * canvas->ViewTransform()).Apply(field->GetNode()->WorldRect());
        const Cell corner(box.min), size(box.Size());
        SDL_Rect place{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&place);
    }
    SDL_StartTextInput();
}

}  // namespace twofold
