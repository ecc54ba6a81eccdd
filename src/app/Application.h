#pragma once

#include <memory>
#include <string>

#include "engine/device/Screen.h"
#include "engine/scene/Engine.h"

namespace twofold {

class Wiring;

struct ApplicationOptions {
    EngineOptions engine;
    Cell screenSize = Screen::kDefaultSize;
    // Empty: the settings that ship with the game.
    std::string settingsFile;
    // A plain JSON file in place of the packed client configuration.
    std::string clientConfigFile;
    std::string scene = "Menu";
};

// The whole game without a window: the engine, the floors wired together, and the first scene. Whoever owns it runs
// its frames. Throws, with a message fit to show, when the save or the settings cannot be used.
class Application {
public:
    explicit Application(const ApplicationOptions& options);
    ~Application();

    Engine& GetEngine() { return *engine_; }

private:
    // Declared first, so that the ports outlive the scenes that call them.
    std::unique_ptr<Wiring> wiring_;
    std::unique_ptr<Engine> engine_;
};

// $XDG_DATA_HOME/twofold-heroes, or that folder's usual place in the home folder.
std::string DefaultDataDir();

// Reads a screen size such as "540x960"; throws std::invalid_argument for anything else.
Cell ParseScreenSize(const std::string& text);

}  // namespace twofold
