/*
 * Starts the game from its options in a fixed order: the JSON files, the engine, the screen size,
 * the wiring, then the first scene. A failure in the JSON files stops the start before an engine
 * exists. The two free functions turn the environment and a size text into values for those
 * options, and throw when they can make nothing usable of them.
 */
#include "app/Application.h"

#include <cstdio>
#include <cstdlib>

#include "app/Wiring.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "foundation/json/Json.h"

namespace twofold {
namespace {

JObject ReadJsonObject(const std::string& file) {
    try {
        if (const auto object = JObject::Parse(Files::Read(file))) return *object;
    } catch (const JsonException& error) {
        throw ContentError(file, 0, error.what());
    }
    // Reached when the text parses but holds something other than an object; a syntax error takes
    // the catch above instead.
    throw ContentError(file, 0, "should hold a JSON object");
}

}  // namespace

Application::Application(const ApplicationOptions& options) {
    // Read before the engine opens the data folder, so that a faulty file leaves that untouched.
    const JObject settings =
        ReadJsonObject(options.settingsFile.empty() ? ProgramDir() + "/assets/settings.json" : options.settingsFile);
    std::optional<std::string> clientConfig;
    if (!options.clientConfigFile.empty()) clientConfig = ReadJsonObject(options.clientConfigFile).ToString();

    engine_ = std::make_unique<Engine>(options.engine);
    Screen::SetSize(options.screenSize);
    // The wiring has to stand before the scene loads, because the scene's code calls through the
    // ports that it fills.
    wiring_ = std::make_unique<Wiring>(settings, std::move(clientConfig));
    Scenes::Load(options.scene);
}

// Defaulted here and not in the header, where Wiring is only declared and unique_ptr could not
// delete it.
Application::~Application() = default;

std::string DefaultDataDir() {
    // Maps an unset variable to an empty string, since building a std::string from a null pointer
    // is undefined.
    const auto variable = [](const char* name) { return std::string(std::getenv(name) ? std::getenv(name) : ""); };
    const std::string dataHome = variable("XDG_DATA_HOME");
    // A relative path is passed over, as the XDG rules ask, and the home folder is used instead.
    if (dataHome.starts_with('/')) return dataHome + "/twofold-heroes";
    if (variable("HOME").empty()) throw std::runtime_error("There is no home folder to save in. Use --data-dir.");
    return variable("HOME") + "/.local/share/twofold-heroes";
}

Cell ParseScreenSize(const std::string& text) {
    constexpr int kSmallest = 100;
    constexpr int kLargest = 8192;
    Cell size{};
    char rest = 0;
    // The trailing %c catches leftovers: "540x960" converts 2 items, "540x960p" converts 3 and
    // "540" only 1, so just the first passes. Five digits at most keep a long number from
    // overflowing the int.
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
    if (!wellFormed || std::min(size.x, size.y) < kSmallest || std::max(size.x, size.y) > kLargest) {
        throw std::invalid_argument("--size should be WIDTHxHEIGHT, each from 100 to 8192, such as 540x960");
    }
    return size;
}

}  // namespace twofold
