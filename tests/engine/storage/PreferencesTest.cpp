/*
 * Checks that stored values survive closing, damage, full disks and killed processes, or are
 * refused with a clear error. The fixture opens the store in a temporary folder for each test, and
 * the tests close and reopen it to see what reached the disk. Where a second process is needed,
 * Fork runs it and signals keep the two in step. The store is closed before each fork, so that the
 * child inherits no open store and the parent does not hold the folder.
 */
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/storage/Files.h"
#include "support/engine/ErrorOf.h"
#include "support/engine/FullDisk.h"
#include "support/engine/StoredCell.h"
#include "support/engine/TestPaths.h"

namespace twofold {
namespace {

class PreferencesTest : public testing::Test {
protected:
    void SetUp() override { Preferences::Open(folder.Path()); }
    void TearDown() override { Preferences::Close(); }

    std::map<std::string, std::string> FolderContents() const {
        std::map<std::string, std::string> contents;
        for (const std::string& name : Files::List(folder.Path())) contents[name] = Files::Read(folder / name);
        return contents;
    }

    // ErrorOf gives "no error" when nothing is thrown, which one test relies on to show that
    // opening succeeds.
    static std::string OpenError(const std::string& dataDir) {
        return ErrorOf<StorageError>([&] { Preferences::Open(dataDir); });
    }

    // Runs the action in a process of its own, which exits with the action's result.
    template <class Action>
    static pid_t Fork(Action action) {
        // The child must never return from here, or it would carry on as a second test runner.
        // _exit also skips the exit handlers and buffered output it shares with the parent, and
        // the catch keeps an exception from unwinding into the test.
        const pid_t child = fork();
        if (child != 0) return child;
        try {
            _exit(action());
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
    }

    // Returns the raw wait status: 0 means a normal exit with success, and WIFSIGNALED tells
    // whether a signal ended the child.
    static int Join(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    TempDir folder;
};

TEST_F(PreferencesTest, CommittedValuesSurviveAndDroppedOnesDoNot) {
    // The explicit length keeps what follows the null byte: 23 characters, the null and the three
    // bytes of 金 make 27.
    const std::string odd("'; DROP TABLE prefs; --\0金", 27);
    Preferences::SetString(odd, odd);
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("volume", 1);
    Preferences::SetInt("old", 1);
    Preferences::Commit();
    Preferences::SetInt("count", 4);
    Preferences::DropUncommitted();
    // Not committed here, yet gone after reopening, so Close has to write pending changes.
    Preferences::Remove("old");
    Preferences::Close();
    EXPECT_FALSE(Preferences::Has("count"));

    Preferences::Open(folder.Path());
    EXPECT_EQ(Preferences::GetString(odd), odd);
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    // A value of another type counts as absent and yields the default.
    EXPECT_EQ(Preferences::GetString("count", "other type"), "other type");
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_FALSE(Preferences::Has("old"));
}

TEST_F(PreferencesTest, ADamagedFileIsRefusedAndLeftUntouched) {
    for (int i = 0; i < 500; ++i) Preferences::SetString("key" + std::to_string(i), std::string(40, 'x'));
    Preferences::Close();
    const std::string sound = Files::Read(folder / "prefs.db");
    // The 500 keys make the file longer than a page of 4096 bytes; for a shorter one the
    // subtraction would wrap around and replace would throw.
    const std::string scribbled = std::string(sound).replace(sound.size() - 4096, 4096, 4096, '\x55');
    // A removed key loses its row, so a NULL value is none that the store wrote.
    SetStoredCell(folder.Path(), "key7", {});
    const std::string nulled = Files::Read(folder / "prefs.db");

    for (const std::string& damaged :
         {std::string("x"), std::string(4096, 'x'), sound.substr(0, 8192), scribbled, nulled}) {
        Files::Write(folder / "prefs.db", damaged);
        // Taken after the damaged file is in place, so the comparison also catches side files left
        // behind by the refused opening.
        const auto before = FolderContents();
        EXPECT_NE(OpenError(folder.Path()).find("prefs.db is damaged"), std::string::npos) << damaged.size();
        EXPECT_TRUE(FolderContents() == before) << damaged.size();
    }
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenIsRefused) {
    Preferences::Close();
    // SetUp has made prefs.db a plain file, so no folder can be created beneath it.
    EXPECT_TRUE(OpenError(folder / "prefs.db/inside").starts_with("Cannot create the folder"));

    std::filesystem::permissions(folder.Path(), std::filesystem::perms(0555));
    // Giving up superuser rights cannot be undone, so it happens in a process of its own.
    const pid_t child = Fork([&] {
        // Permissions do not bind the superuser.
        constexpr uid_t kNobody = 65534;
        if (getuid() == 0 && setuid(kNobody) != 0) return EXIT_FAILURE;
        return OpenError(folder.Path()).starts_with("Cannot write to the data folder") ? EXIT_SUCCESS : EXIT_FAILURE;
    });
    EXPECT_EQ(Join(child), 0);
    // Files cannot be deleted from a folder without write permission, so it is given back before
    // the fixture ends.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
}

TEST_F(PreferencesTest, ASecondCopyOfTheGameIsKeptOut) {
    Preferences::Close();
    const pid_t first = Fork([&] {
        Preferences::Open(folder.Path());
        // The child stops with the store still open. The parent's waitpid with WUNTRACED returns
        // at that stop, so its own attempt surely comes second.
        return raise(SIGSTOP);
    });
    waitpid(first, nullptr, WUNTRACED);
    const auto before = FolderContents();
    EXPECT_TRUE(OpenError(folder.Path()).starts_with("Another copy of the game"));
    EXPECT_TRUE(FolderContents() == before);

    kill(first, SIGKILL);
    // Reaping the child makes sure that it has ended, and its hold on the folder with it, before
    // the next opening.
    Join(first);
    EXPECT_EQ(OpenError(folder.Path()), "no error");
}

TEST_F(PreferencesTest, ACommitOnAFullDiskIsKeptAndTriedAgain) {
    const std::string large(100000, 'x');
    Preferences::SetString("bag", large);
    // The optional lets the limit be lifted in mid-test. Half the value's size is too little for
    // the commit to succeed.
    std::optional<FullDisk> disk(large.size() / 2);
    const bool committed = Preferences::Commit();
    disk.reset();

    EXPECT_FALSE(committed);
    EXPECT_EQ(Preferences::GetString("bag"), large);
    EXPECT_TRUE(Preferences::Commit());
    Preferences::Open(folder.Path());
    EXPECT_EQ(Preferences::GetString("bag"), large);
}

// Enough changes for a commit to be written beside the frames that follow it.
constexpr int kLargeCommit = 3000;

std::string ItemKey(int i) {
    return "item" + std::to_string(i);
}

TEST_F(PreferencesTest, ALargeCommitLandsWholeWithTheFramesThatWaitedForIt) {
    for (int i = 0; i < kLargeCommit; ++i) Preferences::SetString(ItemKey(i), std::string(200, 'a'));
    EXPECT_TRUE(Preferences::Commit());
    // These changes follow while the large commit may still be under way. The removal must land
    // after it, or item 0 would come back.
    Preferences::SetInt("later", 1);
    Preferences::Remove(ItemKey(0));
    EXPECT_TRUE(Preferences::Commit());
    EXPECT_TRUE(Preferences::Close());

    Preferences::Open(folder.Path());
    EXPECT_FALSE(Preferences::Has(ItemKey(0)));
    EXPECT_EQ(Preferences::GetString(ItemKey(kLargeCommit - 1)), std::string(200, 'a'));
    EXPECT_EQ(Preferences::GetInt("later"), 1);
    // Despite its text this value is committed and must stay. Only the later 2 is dropped, which
    // leaves the 1 read from the file.
    for (int i = 0; i < kLargeCommit; ++i) Preferences::SetString(ItemKey(i), "dropped");
    Preferences::Commit();
    Preferences::SetInt("later", 2);
    Preferences::DropUncommitted();
    EXPECT_EQ(Preferences::GetString(ItemKey(1)), "dropped");
    EXPECT_EQ(Preferences::GetInt("later"), 1);
}

TEST_F(PreferencesTest, ALargeCommitOnAFullDiskIsKeptAndTriedAgain) {
    Preferences::SetString(ItemKey(0), "before");
    Preferences::Commit();
    std::optional<FullDisk> disk(100'000);
    // 3000 values of 200 bytes are 600,000 bytes, six times what the disk takes. The failure may
    // show only after the Commit that caused it, hence the loop until IsFailing.
    for (int i = 0; i < kLargeCommit; ++i) Preferences::SetString(ItemKey(i), std::string(200, 'b'));
    while (!Preferences::IsFailing()) Preferences::Commit();
    disk.reset();

    EXPECT_EQ(Preferences::GetString(ItemKey(0)), std::string(200, 'b'));
    EXPECT_TRUE(Preferences::Close());
    Preferences::Open(folder.Path());
    for (int i = 0; i < kLargeCommit; ++i) ASSERT_EQ(Preferences::GetString(ItemKey(i)), std::string(200, 'b')) << i;
}

TEST_F(PreferencesTest, AKilledProcessLeavesEachFrameWhollyThereOrWhollyAbsent) {
    constexpr int kKills = 25;
    constexpr int kKeys = 20;
    // Long values spread one frame over many pages of the file.
    const auto valueOf = [](int frame) { return std::string(1000, 'x') + std::to_string(frame); };
    int lastFrame = 0;
    for (int round = 0; round < kKills; ++round) {
        Preferences::Close();
        const pid_t game = Fork([&] {
            Preferences::Open(folder.Path());
            for (int frame = lastFrame + 1;; ++frame) {
                // Each frame stores its number and 20 values that contain it, so a mixture of two
                // frames shows up as a value that does not match the number.
                Preferences::SetInt("frame", frame);
                for (int key = 0; key < kKeys; ++key) Preferences::SetString(std::to_string(key), valueOf(frame));
                if (!Preferences::Commit()) return EXIT_FAILURE;
                // Stops once, after the first commit of the round, so the parent knows that at
                // least one new frame is stored and can demand a number above lastFrame.
                if (frame == lastFrame + 1) raise(SIGSTOP);
            }
        });
        waitpid(game, nullptr, WUNTRACED);
        kill(game, SIGCONT);
        // The delay grows from 0 to 24 * 317 = 7608 microseconds, so that the kills hit different
        // moments of the writing.
        usleep(static_cast<useconds_t>(round * 317));
        kill(game, SIGKILL);
        // An exit of its own would mean that a commit had failed before the kill.
        ASSERT_TRUE(WIFSIGNALED(Join(game)));

        Preferences::Open(folder.Path());
        const int frame = Preferences::GetInt("frame");
        ASSERT_GT(frame, lastFrame);
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(Preferences::GetString(std::to_string(key)), valueOf(frame));
        lastFrame = frame;
    }
}

}  // namespace
}  // namespace twofold
