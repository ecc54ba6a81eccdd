/*
 * Turns the command line into ApplicationOptions, plays the game until its window closes, and
 * reports any failure. Errors travel as exceptions out of Play to main, which prints them, shows
 * them in a dialog and returns 1. A failure that the engine has recorded joins the same road at
 * the end of Play.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <iostream>
#include <optional>

#include "app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/device/Window.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"

using namespace twofold;

namespace {

constexpr const char* kTitle = "Twofold Heroes";

void Play(const ApplicationOptions& options) {
    // Locals end in reverse order, so the window goes first, then the application, and the audio
    // device outlives both.
    const AudioDevice audio;
    Application application(options);
    Engine& engine = application.GetEngine();

    std::optional<Window> window;
    try {
        window.emplace(kTitle, options.screenSize);
    } catch (const std::runtime_error& error) {
        // No frame has run: the save stays as it was.
        engine.Fail(error.what());
    }
    if (window) {
        window->SetIcon(*Assets::Require<Sprite>("ui/Emblem"));
        window->Run(engine);
    }
    engine.Quit();
    // Looked at only after Quit, so a failure recorded while quitting is reported too.
    if (engine.Failure()) throw std::runtime_error(*engine.Failure());
}

}  // namespace

int main(int argc, char** argv) {
    Engine::TuneTheHeap();
    ApplicationOptions options;
    std::string size = "540x960";

    CLI::App cli(std::string(kTitle) + ": recruit heroes, merge equal ones, and watch them fight.");
    cli.set_version_flag("--version", std::string(kTitle) + " " TWOFOLD_VERSION);
    cli.add_option("--data-dir", options.engine.dataDir, "The folder of the save [$XDG_DATA_HOME/twofold-heroes]");
    cli.add_option("--settings", options.settingsFile, "A JSON file with the addresses of the online services");
    cli.add_option("--size", size, "The size of the window")->capture_default_str();
    // The macro returns from main by itself on a parse error and also for --help and --version, so
    // none of these starts the engine.
    CLI11_PARSE(cli, argc, argv);

    try {
        options.screenSize = ParseScreenSize(size);
        // The default is worked out only when needed: with --data-dir given, a missing home folder
        // does no harm.
        if (options.engine.dataDir.empty()) options.engine.dataDir = DefaultDataDir();
        Play(options);
    } catch (const std::exception& error) {
        std::cerr << "twofold: " << error.what() << '\n';
        // For a player who started the game from the desktop's menu, where nobody reads standard error.
        Window::ShowError(kTitle, error.what());
        return 1;
    }
}
