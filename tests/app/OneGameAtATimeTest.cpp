// Two copies of the game on one family's progress would lose each other's stars: the second
// says the game is already open and leaves every file alone, and once the first has gone,
// closed or killed, the next copy plays on what it saved.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "support/DriverGame.h"
#include "support/DriverProcess.h"
#include "support/GrownUpCheck.h"

namespace {

namespace fs = std::filesystem;

using app_test::EnvChange;
using app_test::runProgram;
using app_test::unsetEnv;
using testing_support::DriverSession;

// Every file of the folder as it is now: its bytes and when it was last written.
struct FileState {
    std::string bytes;
    fs::file_time_type written;
    bool operator==(const FileState&) const = default;
};

std::map<std::string, FileState> filesIn(const std::string& folder) {
    std::map<std::string, FileState> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {
            {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()},
            fs::last_write_time(entry.path())};
    }
    return files;
}

std::vector<std::string> namesOf(const std::map<std::string, FileState>& files) {
    std::vector<std::string> names;
    for (const auto& [name, state] : files) names.push_back(name);
    return names;
}

std::string shown(const app_test::ProgramRun& run) {
    return (run.timedOut ? "[still running] " : "[exit " + std::to_string(run.status) + "] ") +
           run.output;
}

struct SecondCopy {
    const char* name;
    std::vector<std::string> args;  // with @ for the first child's store
    const char* says;
};

TEST(OneGameAtATime, ASecondCopySaysTheGameIsOpenAndTouchesNoFile) {
    const std::string home = testing_support::tempPath("one-game-at-a-time");
    const std::string folder = home + "/.local/share/SumStars/SumStars";
    const std::string first = folder + "/progress.db";
    // The first copy plays in the game's own folder, with two children.
    testing_support::DriverGame game({"--store", first});
    game.run("store set StarAward int 120");
    game.run("frames 1");
    game.run("press ChildPicker.switchChild");
    game.run("press ChildPicker.addChild");
    testing_support::answerGrownUpCheck(game, true);
    game.run("frames 1");
    const auto before = filesIn(folder);
    ASSERT_EQ(before.count("progress.child2.db"), 1u) << testing::PrintToString(namesOf(before));

    const std::vector<SecondCopy> copies = {
        {"the game started as a family starts it", {}, "Sum Stars is already open"},
        {"the game on the same store", {"--store", "@"}, "Sum Stars is already open"},
        {"the driver", {"--drive", "--store", "@"}, "is open in another copy of the game"},
        {"the driver with a window",
         {"--drive", "--window", "--store", "@"},
         "is open in another copy of the game"},
    };
    for (const SecondCopy& copy : copies) {
        SCOPED_TRACE(copy.name);
        std::vector<std::string> args = copy.args;
        for (std::string& a : args)
            if (a == "@") a = first;
        const auto run = runProgram(args,
                                    {{"HOME", home},
                                     unsetEnv("XDG_DATA_HOME"),
                                     {"SDL_VIDEODRIVER", "offscreen"},
                                     {"SDL_AUDIODRIVER", "dummy"}},
                                    10);
        EXPECT_EQ(run.status, 7) << shown(run);
        EXPECT_NE(run.output.find(copy.says), std::string::npos) << shown(run);
        EXPECT_TRUE(filesIn(folder) == before) << "the second copy changed a file";
    }

    // The first copy played on, unharmed, and the next start after it finds everything.
    game.run("store set StarAward int 130");
    game.run("quit");
    EXPECT_EQ(game.driver.finish(), 0);
    const auto next = testing_support::runDriver("store get StarAward\n", {"--store", first});
    EXPECT_EQ(next.lines, std::vector<std::string>{"ok int 130"});
    EXPECT_EQ(next.status, 0);
}

TEST(OneGameAtATime, AKilledGameLeavesNothingThatKeepsTheNextOneOut) {
    const std::string first = testing_support::tempPath("one-game-killed") + "/progress.db";
    DriverSession game({"--store", first});
    ASSERT_TRUE(game.started());
    EXPECT_EQ(game.say("store set StarAward int 77"), "ok");
    ASSERT_EQ(::kill(game.pid(), SIGKILL), 0);
    ::waitpid(game.pid(), nullptr, 0);
    game.finish();
    const auto next = testing_support::runDriver("store get StarAward\n", {"--store", first});
    EXPECT_EQ(next.lines, std::vector<std::string>{"ok int 77"});
    EXPECT_EQ(next.status, 0);
}

// Two windowed copies, started as a family starts the game: the first plays on, the second
// ends at once with the message.
TEST(OneGameAtATime, TwoWindowedCopiesPlayOneAtATime) {
    const std::string home = testing_support::tempPath("one-game-windows");
    const std::string first = home + "/.local/share/SumStars/SumStars/progress.db";
    const std::string script =
        "\"$0\" \"$@\" & game=$!\n"
        "for i in $(seq 200); do [ -e " +
        first +
        " ] && break; sleep 0.05; done\n"
        "\"$0\" \"$@\"; echo \"second copy exited $?\"\n"
        "kill $game; wait $game; echo \"first copy exited $?\"\n";
    const auto run = runProgram({},
                                {{"HOME", home},
                                 unsetEnv("XDG_DATA_HOME"),
                                 {"SDL_VIDEODRIVER", "offscreen"},
                                 {"SDL_AUDIODRIVER", "dummy"}},
                                30, {"sh", "-c", script});
    EXPECT_NE(run.output.find("Sum Stars is already open"), std::string::npos) << shown(run);
    EXPECT_NE(run.output.find("second copy exited 7"), std::string::npos) << shown(run);
    EXPECT_NE(run.output.find("first copy exited 0"), std::string::npos) << shown(run);
}

// Progress kept in memory is no one else's: any number of those runs side by side.
TEST(OneGameAtATime, GamesInMemoryNeedNoLock) {
    DriverSession one({"--store", ":memory:"});
    DriverSession two;
    EXPECT_EQ(one.say("store set StarAward int 5"), "ok");
    EXPECT_EQ(two.say("store set StarAward int 6"), "ok");
    // Each ends at its quit: the other holds the end of its input open.
    EXPECT_EQ(one.say("quit"), "ok");
    EXPECT_EQ(two.say("quit"), "ok");
    EXPECT_EQ(one.finish(), 0);
    EXPECT_EQ(two.finish(), 0);
}

}  // namespace
