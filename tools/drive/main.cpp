/*
 * Reads one command per line from standard input, runs it on a single Driver and answers each with
 * one line on standard output. The session ends at the end of input or when the game asks to quit.
 * Errors go to standard error with exit code 1, which keeps the answers apart from them.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <iostream>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/scene/Engine.h"

using namespace twofold;

int main(int argc, char** argv) {
    Engine::TuneTheHeap();
    ApplicationOptions options;
    std::string size = "540x960";
    std::string language = "en";

    CLI::App cli("Plays Twofold Heroes by commands on standard input, on a simulated clock. See docs/driver.md.");
    cli.add_option("--data-dir", options.engine.dataDir, "The folder of the save")->required();
    cli.add_option("--seed", options.engine.seed, "Seeds the dice");
    cli.add_option("--now", options.engine.now, "The wall clock at the start, in Unix seconds");
    cli.add_option("--size", size, "The screen in pixels")->capture_default_str();
    cli.add_option("--lang", language, "The device's language")->capture_default_str();
    cli.add_option("--settings", options.settingsFile, "Replaces config/settings.json");
    cli.add_option("--client-config", options.clientConfigFile, "Replaces config/client.json");
    cli.add_option("--scene", options.scene, "The scene to start in")->capture_default_str();
    // This macro returns from main by itself on a bad option or on --help.
    CLI11_PARSE(cli, argc, argv);

    try {
        options.screenSize = ParseScreenSize(size);
        Driver driver(options, language);
        // The quit request is tested before reading, so no further command is taken from the input
        // after it. `std::endl` flushes each answer, which a program waiting at the other end of a
        // pipe needs.
        for (std::string line; !driver.GetEngine().IsQuitRequested() && std::getline(std::cin, line);) {
            std::cout << RunCommand(driver, line) << std::endl;
        }
        driver.Quit();
        // Looked at after Quit, so a failure recorded while quitting also sets the exit code.
        if (const auto& failure = driver.GetEngine().Failure()) throw std::runtime_error(*failure);
    } catch (const std::exception& error) {
        std::cerr << "twofold-drive: " << error.what() << '\n';
        return 1;
    }
}
