#pragma once

#include <string>

#include "engine/ui/PointerHandlers.h"

namespace twofold {

class InputField;
class Object;

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

// The player's pointer and keys. The window or the driver feeds it, and at the start of the next frame
// the engine has it deliver what came, in order. Points are screen pixels from the bottom left.
class Input {
public:
    static void MovePointer(Vec2 position);
    static void PressPointer(Vec2 position);
    static void ReleasePointer(Vec2 position);
    // The mouse left the window, or the finger left the glass.
    static void LeavePointer();
    static void TurnWheel(float notches);
    static void PressBack();
    static void TypeText(std::string text);
    // What an input method shows while the player is still choosing characters.
    static void Compose(std::string text);
    static void PressKey(EditKey key);

    static void Dispatch();
    // Forgets everything, as a new engine needs.
    static void Reset();

    // While input is off nothing is delivered. A press or drag under way ends without click or drop.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    static Vec2 PointerPosition();

    // True for the first caller in a frame in which the back key went down, so one press does one thing.
    static bool TakeBackKey(const Object* asker = nullptr);
    // For what covers the whole game: while it lives, no other asker gets the back key.
    static void ReserveBackKey(Object* holder);
    // Ends that holder's reservation; another's stays.
    static void ReleaseBackKey(const Object* holder);
    // Whether the back key went down in this frame and nobody has taken it yet.
    static bool IsBackKeyPending();

    // Runs the node's own click handlers, as a tap on it would.
    static void SendClick(Node& node);

    // The field that takes the keyboard, if any.
    static InputField* Focus();
    static void SetFocus(InputField* field);
};

}  // namespace twofold
