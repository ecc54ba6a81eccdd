/*
 * Runs the driver and the game as child processes and judges them by their output, exit codes and
 * files. The driver takes one command per line and answers each with one line of JSON, which Do
 * checks for success and Ask leaves to the caller. Both programs work on the same save directory,
 * so the tests can see what one leaves for the other and how a second one is kept out. The seed
 * and the clock are fixed at each start, which makes saved times predictable.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/storage/Files.h"
#include "foundation/data/MD5Util.h"
#include "foundation/json/Json.h"
#include "stress/ChildProcess.h"
#include "stress/PreparedSave.h"
#include "support/engine/StoredCell.h"
#include "support/engine/TestPaths.h"

namespace twofold {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The two programs as real processes.
class ProgramsTest : public ::testing::Test {
protected:
    // 2024-03-15 12:00 UTC.
    static constexpr int64_t kNow = 1710504000;

    // Replaces any earlier process. Each start begins again at kNow, however far the last one had
    // moved its clock, while the save carries over.
    void StartDriver() {
        driver.emplace(std::vector<std::string>{ProgramDir() + "/twofold-drive", "--data-dir", save, "--seed", "1",
                                                "--now", std::to_string(kNow)});
    }

    // Parsing the line also proves that nothing but answers reaches standard output.
    JObject Ask(const std::string& command) {
        // Strictly one line out and one line in. If the driver has ended or answers with something
        // else, value() throws and the test fails.
        driver->WriteLine(command);
        return JObject::Parse(driver->ReadLine().value()).value();
    }

    // The failed expectation names the command but does not stop the test, and the answer is
    // returned either way.
    JObject Do(const std::string& command) {
        const JObject answer = Ask(command);
        EXPECT_TRUE(answer["ok"].AsBool()) << command << ": " << answer.ToString();
        return answer;
    }

    std::string Pref(const std::string& name) { return Do("pref " + name)["value"].OptString(); }

    // The middle of a listed node, as "X Y"; empty when no tap would reach one with that path.
    std::string PixelOf(const std::string& path) {
        // Takes the first touchable node whose path ends with the given text. The rectangle is x,
        // y, width and height, so {10, 20, 5, 8} gives "12 24".
        for (const JToken& node : Do("ls")["nodes"].OptArray()) {
            if (!node["path"].AsString().ends_with(path) || !node["touch"].AsBool()) continue;
            const std::vector<int> rect = node["rect"].OptArray().ToList([](const JToken& n) { return n.AsInt(); });
            return fmt::format("{} {}", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
        }
        return "";
    }

    // Call it after quit or the end of input: it reads until the output closes, so a driver still
    // waiting for commands would block it.
    void ExpectQuietEnd() {
        EXPECT_EQ(driver->ReadRest(), "");
        EXPECT_EQ(driver->Wait(), 0);
    }

    // Runs the player's program without a display, and gives what it says as it fails.
    std::string RefusalOfGame(const std::string& arguments = "") {
        // The shell gets the program as $0, the save as $1 and the arguments as $2. Only $2 is
        // unquoted, so "--size 540" splits into two words and an empty text vanishes. exec makes
        // the exit code the game's own, and 2>&1 brings its error messages into the output read
        // here.
        ChildProcess game(std::vector<std::string>{"sh", "-c",
                                                   R"(unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
               SDL_AUDIODRIVER=dummy exec "$0" --data-dir "$1" $2 2>&1)",
                                                   ProgramDir() + "/twofold", save, arguments});
        const std::string message = game.ReadRest();
        EXPECT_EQ(game.Wait(), 1) << message;
        return message;
    }

    // The order of these members matters: save is built from folder, and the driver is destroyed
    // before the directory it works in.
    TempDir folder;
    const std::string save = folder / "save";
    std::optional<ChildProcess> driver;
};

TEST_F(ProgramsTest, TheDriverPlaysByEveryCommand) {
    PreparedSave{}.Write({.engine = {.dataDir = save, .seed = 1, .now = kNow}});
    StartDriver();
    // The JSON stands inside a quoted argument, so its own quotes are escaped.
    Do(R"(set-pref listHeroInfos "{\"Value\":[1001,1001,1001,1001]}")");
    Do("wait 6");
    // Six seconds at 60 frames each; the commands before the wait ran no frame.
    EXPECT_EQ(Do("stats")["frames"].AsInt(), 360);
    Do("tap \"BottomButtons/PageButton (2)\"");
    Do("wait 1");

    // Cell 1 onto cell 0 makes one card of level 2 and leaves two of level 1. The next drag merges
    // those two, this time by pixels.
    Do("drag \"ComposePage/Content/Image (1)\" ComposePage/Content/Image");
    Do("wait 0.5");
    EXPECT_EQ(Pref("listHeroInfos"), R"({"Value":[1001,1001,1002]})");
    Do("drag-at " + PixelOf("ComposePage/Content/Image (2)") + " " + PixelOf("ComposePage/Content/Image (3)"));
    Do("wait 0.5");
    EXPECT_EQ(Pref("listHeroInfos"), R"({"Value":[1002,1002]})");
    Do("tap-at " + PixelOf("ComposePage/Bottom/Buy"));
    Do("hold ComposePage/Bottom/Buy 0.2");
    // Two cards were left, and the tap and the short hold bought one each.
    EXPECT_EQ(JObject::OptParse(Pref("listHeroInfos"))["Value"].OptArray().Count(), 4);

    Do("back");
    Do("wait 1");
    EXPECT_EQ(PixelOf("ComposePage/Bottom/Buy"), "") << "The question whether to quit lies over it";
    // The blank in the file name makes the quotes necessary.
    Do("shot \"" + folder / "a shot.png" + "\"");
    EXPECT_THAT(Files::Read(folder / "a shot.png"), StartsWith("\x89PNG"));

    Do("clock 1000");
    Do("pause");
    // The clock jumped by 1000 seconds and the waits add 9 more, with the gestures on top; the
    // tolerance covers these.
    EXPECT_NEAR(std::stod(Pref("OfflineTime")), kNow + 1010, 5);
    Do("resume");

    EXPECT_GT(Do("log")["lines"].OptArray().Count(), 0);
    // Reading the log empties it, so asking again at once gives nothing.
    EXPECT_EQ(Do("log")["lines"].OptArray().Count(), 0);
    const JObject stats = Do("stats");
    EXPECT_GT(stats["nodes"].AsInt(), 0);
    EXPECT_GT(stats["drawCalls"].AsInt(), 0);
    EXPECT_EQ(stats["exceptions"].AsInt(), 0);
    EXPECT_EQ(stats["missing"].ToString(), "[]");
    Do("quit");
    ExpectQuietEnd();
}

TEST_F(ProgramsTest, TheDriverAnswersABadLineWithAnErrorAndGoesOn) {
    StartDriver();
    // Each line is paired with a part of the message it should cause, from an empty line and wrong
    // arguments to commands that fail only when carried out.
    const std::pair<std::string, const char*> cases[] = {
        {"", "no command"},
        {"dance", "unknown command"},
        {"wait", "usage: wait SECONDS"},
        {"back 1", "usage: back"},
        {"wait soon", "not a number"},
        {"wait -1", "not a number"},
        {"tap-at 541 0", "not a number"},
        {"tap \"Top/Team", "not closed"},
        {"tap No/Such/Node", "no active node"},
        {"type hello", "no input field"},
        {"shot /dev/null/shot.png", "shot.png"},
    };
    for (const auto& [line, error] : cases) {
        const JObject answer = Ask(line);
        EXPECT_FALSE(answer["ok"].AsBool()) << line;
        EXPECT_THAT(answer["error"].OptString(), HasSubstr(error)) << line;
    }
    EXPECT_EQ(Do("pref NeverSet").ToString(), R"({"ok":true,"value":null})");
    // None of the bad lines ran a frame, the refused waits included.
    EXPECT_EQ(Do("stats")["frames"].AsInt(), 0);
}

TEST_F(ProgramsTest, QuitAndTheEndOfInputBothSaveAsClosingTheWindowDoes) {
    int64_t away = 0;
    for (const bool byCommand : {true, false}) {
        StartDriver();
        Do("wait 5");
        // Moves the clock by 1000 in the first round and 2000 in the second, so the second round
        // cannot pass on the time saved by the first.
        Do(fmt::format("clock {}", away += 1000));
        if (byCommand) {
            Do("quit");
        } else {
            driver->EndInput();
        }
        ExpectQuietEnd();

        StartDriver();
        // The start time, the jump and the five seconds waited. No frame has run since this start,
        // so the value is the one saved at the end of the previous process.
        EXPECT_NEAR(std::stod(Pref("OfflineTime")), kNow + away + 5, 1) << byCommand;
    }
}

TEST_F(ProgramsTest, TheGameSaysWhyItCannotStartAndHarmsNothing) {
    for (const char* size : {"540", "0x0", "540x960x1", "99999x960"}) {
        EXPECT_THAT(RefusalOfGame(std::string("--size ") + size), HasSubstr("--size should be"));
    }
    EXPECT_THAT(RefusalOfGame("--settings no-such.json"), HasSubstr("no-such.json"));
    // Bad arguments are refused before a store is created.
    EXPECT_FALSE(Files::Exists(save + "/prefs.db"));

    // This process keeps the save in use while the game tries to start on it.
    StartDriver();
    Do("set-pref Diamond 77");
    EXPECT_THAT(RefusalOfGame(), HasSubstr("Another copy of the game"));
    Do("quit");
    ExpectQuietEnd();

    // No frame runs before the window is there, so a start that cannot open one saves nothing.
    const std::string file = save + "/prefs.db";
    // The whole file is compared byte for byte, not just the one value.
    const std::string saved = Files::Read(file);
    EXPECT_THAT(RefusalOfGame(), HasSubstr("no display"));
    EXPECT_TRUE(Files::Read(file) == saved);
    StartDriver();
    EXPECT_EQ(Pref("Diamond"), "77");
    Do("quit");
    ExpectQuietEnd();

    // A file that SQLite refuses, and one whose value is NULL, which no store writes.
    const std::string broken = Files::Read(file).replace(0, 6, "Broken");
    SetStoredCell(save, MD5Util::GetMD5("Diamond"), {});
    for (const std::string& damaged : {broken, Files::Read(file)}) {
        Files::Write(file, damaged);
        EXPECT_THAT(RefusalOfGame(), HasSubstr(file + " is damaged"));
        // A damaged save is reported and left as it was, not repaired or replaced.
        EXPECT_TRUE(Files::Read(file) == damaged);
    }
}

}  // namespace
}  // namespace twofold
