#pragma once

#include <stdexcept>
#include <string>

#include "client/game/GameEnums.h"
#include "screens/board/IPage.h"

namespace twofold {

class Driver;
class Node;

// What the bot reached for is gone or covered, as when a dialog drops in between two taps. It names the path.
class OutOfReach : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bot's only way to act: taps and drags at a person's speed, on what a person could reach.
class Hands {
public:
    explicit Hands(Driver& driver) : driver_(driver) {}

    // These throw `OutOfReach`.
    static const Node& Find(const std::string& path);
    void Tap(const std::string& path);
    void Tap(const Node& node);
    void Drag(const Node& from, const Node& to);
    void OpenPage(PageType page);
    void OpenPage(PageType page, ProfessionType tab);
    // Taps a button and waits for the dialog that it opens.
    void OpenDialog(const std::string& path, const std::string& dialog);

    void Back();
    void Wait(double seconds);
    // Sits through the video that the last tap has started. False when none plays.
    bool WatchVideo();

    // The name of a profession's tab, on every screen that has them.
    static std::string TabOf(ProfessionType profession);
    // The name of one of several like nodes: "Item", "Item (1)" and so on.
    static std::string Numbered(const std::string& name, size_t index);
    static bool IsShown(const std::string& path);
    // The path of a button in the bottom row of the newest dialog.
    static std::string DialogButton(const std::string& name);

private:
    Driver& driver_;
};

}  // namespace twofold
