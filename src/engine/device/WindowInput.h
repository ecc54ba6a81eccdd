#pragma once

union SDL_Event;
struct SDL_Window;

namespace twofold {

// Passes a mouse, touch, key or text event on to `Input`, and ignores any other.
void FeedInput(const SDL_Event& event, SDL_Window* window);

// Keeps the system's input method on only while a field has the focus, with its candidates beside that field.
void FollowKeyboardFocus(SDL_Window* window);

}  // namespace twofold
