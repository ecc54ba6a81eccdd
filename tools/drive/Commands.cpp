/*
 * Turns a line of text into a call on the driver and answers with a line of JSON. The line is
 * split into words, the first word picks a row of the command table, and the number of arguments
 * is checked before the row's function runs. That function gets a Call, whose answer already says
 * ok, and adds its results to it. Errors are thrown at any step and become an answer in RunCommand
 * alone.
 */
#include "drive/Commands.h"

#include <iomanip>
#include <sstream>

#include "drive/Driver.h"
#include "drive/FollowGuides.h"
#include "drive/ScreenSurvey.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/json/Json.h"
#include "foundation/localization/ParseValue.h"

namespace twofold {
namespace {

using Words = std::vector<std::string>;

// A word with spaces needs quotes: tap "PageButton (1)" gives two words. Blanks are skipped before
// the test for the end, or a trailing one would be taken for a quote left open. An empty line
// gives no words.
Words WordsOf(const std::string& line) {
    Words words;
    std::istringstream stream(line);
    for (std::string word; !(stream >> std::ws).eof(); words.push_back(word)) {
        if (!(stream >> std::quoted(word))) throw std::runtime_error("a quote is not closed");
    }
    return words;
}

double Number(const std::string& word, double least, double most) {
    const auto number = ParseDouble(word);
    // Written as a negation so that NaN, which fails both comparisons, is refused as well.
    if (!number || !(*number >= least && *number <= most)) {
        throw std::runtime_error(fmt::format("{} is not a number from {} to {}", word, least, most));
    }
    return *number;
}

double Duration(const std::string& word) {
    return Number(word, 0, 1e7);
}

// Commands count pixels from the top left, the engine from the bottom left.
Vec2 Pixel(const std::string& x, const std::string& y) {
    // On a screen 1920 high, a y of 100 becomes 1820. Both edges are allowed, and anything beyond
    // them throws.
    return {Number(x, 0, Screen::Size().x), Screen::Size().y - Number(y, 0, Screen::Size().y)};
}

// Each rect is left, top, width and height, counted from the top left as the commands count. On a
// screen 1920 high, a node from 1700 to 1820 has its top at 100 and a height of 120. The four are
// rounded separately, so left plus width can miss the right edge by a pixel.
JArray ListNodes() {
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    JArray nodes;
    for (const SurveyedNode& entry : SurveyScreen()) {
        const Rect& rect = entry.rect;
        nodes.Add(JObject{
            {"path", entry.node->Path()},
            {"rect", JArray{whole(rect.min.x), whole(Screen::Size().y - rect.max.y), whole(rect.Width()),
                            whole(rect.Height())}},
            {"text", entry.text},
            {"touch", entry.touch},
            {"overflow", entry.overflow},
        });
    }
    return nodes;
}

// What a command is run with, and the answer that it may add to.
struct Call {
    Driver& driver;
    Words args;
    JObject answer;
};

void Stats(Call& call) {
    call.answer["frames"] = Clock::Frame();
    call.answer["nodes"] = Stage::Get().NodeCount();
    call.answer["exceptions"] = Log::ExceptionCount();
    call.answer["missing"] = JArray::From(Log::MissingNames());
    call.answer["drawCalls"] = call.driver.DrawCalls();
}

void Pref(Call& call) {
    const auto value = PlayerPrefsAES::Find(call.args[0]);
    // Null tells a name that is not found from one with an empty value.
    call.answer["value"] = value ? JToken(*value) : JToken(JNull());
}

struct Command {
    std::string_view name;
    // Needs one space before each parameter and no others, since Run counts the spaces to know how
    // many arguments to expect.
    std::string_view parameters;
    void (*run)(Call&);
};

// The functions index args without a check of their own, so a row must name as many parameters as
// its function reads.
constexpr Command kCommands[] = {
    {"wait", " SECONDS", [](Call& c) { c.driver.Wait(Duration(c.args[0])); }},
    {"tap", " PATH", [](Call& c) { c.driver.Tap(c.args[0]); }},
    {"tap-at", " X Y", [](Call& c) { c.driver.TapAt(Pixel(c.args[0], c.args[1])); }},
    {"hold", " PATH SECONDS", [](Call& c) { c.driver.Hold(c.args[0], Duration(c.args[1])); }},
    {"drag", " PATH PATH", [](Call& c) { c.driver.Drag(c.args[0], c.args[1]); }},
    {"drag-at", " X Y X Y",
     [](Call& c) { c.driver.DragBetween(Pixel(c.args[0], c.args[1]), Pixel(c.args[2], c.args[3])); }},
    {"type", " TEXT", [](Call& c) { c.driver.Type(c.args[0]); }},
    {"back", "", [](Call& c) { c.driver.Back(); }},
    {"follow-guides", "", [](Call& c) { c.answer["taps"] = FollowGuides(c.driver); }},
    {"ls", "", [](Call& c) { c.answer["nodes"] = ListNodes(); }},
    {"shot", " FILE", [](Call& c) { c.driver.Shot(c.args[0]); }},
    {"pref", " NAME", Pref},
    {"set-pref", " NAME VALUE", [](Call& c) { PlayerPrefsAES::SetString(c.args[0], c.args[1]); }},
    {"clock", " SECONDS", [](Call& c) { c.driver.MoveClock(Number(c.args[0], -1e10, 1e10)); }},
    {"pause", "", [](Call& c) { c.driver.SetPaused(true); }},
    {"resume", "", [](Call& c) { c.driver.SetPaused(false); }},
    {"stats", "", Stats},
    {"log", "", [](Call& c) { c.answer["lines"] = JArray::From(c.driver.TakeLog()); }},
    {"quit", "", [](Call& c) { c.driver.GetEngine().RequestQuit(); }},
};

JObject Run(Driver& driver, Words words) {
    if (words.empty()) throw std::runtime_error("no command");
    const Command* command = std::ranges::find(kCommands, words.front(), &Command::name);
    if (command == std::end(kCommands)) throw std::runtime_error("unknown command " + words.front());
    words.erase(words.begin());
    // For "hold Bag" there is one argument against two spaces, and the answer is "usage: hold PATH
    // SECONDS".
    if (std::ssize(words) != std::ranges::count(command->parameters, ' ')) {
        throw std::runtime_error(fmt::format("usage: {}{}", command->name, command->parameters));
    }
    Call call{driver, std::move(words), JObject{{"ok", true}}};
    command->run(call);
    // The engine can hold a failure that the command did not throw. It is looked for after the
    // run, and the answer built so far is then dropped.
    if (const auto& failure = driver.GetEngine().Failure()) throw std::runtime_error(*failure);
    return call.answer;
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
    try {
        return Run(driver, WordsOf(line)).ToString();
    } catch (const std::exception& error) {
        return JObject{{"ok", false}, {"error", error.what()}}.ToString();
    }
}

}  // namespace twofold
