#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "support/DriverProcess.h"

namespace {

using app_test::EnvChange;
using app_test::runProgram;
using app_test::unsetEnv;

namespace fs = std::filesystem;

// The windowed game as a family's device starts it, on SDL's offscreen driver, silent.
std::vector<EnvChange> offscreen(std::vector<EnvChange> more = {}) {
    more.push_back({"SDL_VIDEODRIVER", "offscreen"});
    more.push_back({"SDL_AUDIODRIVER", "dummy"});
    return more;
}

// No X server, no Wayland compositor, no driver asked for: nothing a person could see.
std::vector<EnvChange> noDisplay() {
    return {unsetEnv("DISPLAY"),
            unsetEnv("WAYLAND_DISPLAY"),
            unsetEnv("XDG_RUNTIME_DIR"),
            unsetEnv("SDL_VIDEODRIVER"),
            {"SDL_AUDIODRIVER", "dummy"}};
}

std::string shown(const app_test::ProgramRun& run) {
    return (run.timedOut ? "[still running] " : "[exit " + std::to_string(run.status) + "] ") +
           run.output;
}

// Left running, the game would never end: the runs that must exit are given ten seconds.
constexpr double kSeconds = 10;

TEST(Startup, WithNoDisplayTheWindowedGameSaysSoAndFails) {
    const auto run = runProgram({"--store", ":memory:"}, noDisplay(), kSeconds);
    EXPECT_EQ(run.status, 3) << shown(run);
    EXPECT_NE(run.output.find("needs a screen and found none"), std::string::npos) << shown(run);

    // The driver without a window needs no screen.
    const std::string dir = testing_support::tempPath("no-display-driver");
    testing_support::writeFile(dir + "/script", "scene\nquit\n");
    const auto driven = runProgram({"--drive"}, noDisplay(), kSeconds,
                                   {"sh", "-c", "exec \"$0\" \"$@\" < " + dir + "/script"});
    EXPECT_EQ(driven.status, 0) << shown(driven);
    EXPECT_NE(driven.output.find("ok 0 aa_Main Menu"), std::string::npos) << shown(driven);
}

TEST(Startup, WithoutItsPicturesAndSoundsTheGameSaysWhereItLookedAndFails) {
    const std::string empty = testing_support::tempPath("no-assets");
    for (const std::string& assets : {std::string("/no/such/folder"), empty}) {
        const auto run =
            runProgram({"--store", ":memory:"}, offscreen({{"SUMSTARS_ASSETS", assets}}), kSeconds);
        EXPECT_EQ(run.status, 4) << assets << ": " << shown(run);
        EXPECT_NE(run.output.find("can't find its pictures and sounds (looked in " + assets),
                  std::string::npos)
            << shown(run);
    }
}

// The system's Andika folder hidden in a mount namespace of the run's own.
TEST(Startup, WithoutItsFontTheGameNamesThePackageAndFails) {
    const std::string fonts = "/usr/share/fonts/truetype/andika";
    if (!fs::exists(fonts + "/Andika-Regular.ttf")) GTEST_SKIP() << "Andika is not installed";
    const std::string hide = "mount -t tmpfs none " + fonts;
    if (runProgram({}, {}, kSeconds, {"unshare", "-m", "sh", "-c", hide}).status != 0)
        GTEST_SKIP() << "cannot make a mount namespace here";
    const auto run = runProgram({"--store", ":memory:"}, offscreen(), kSeconds,
                                {"unshare", "-m", "sh", "-c", hide + " && exec \"$0\" \"$@\""});
    EXPECT_EQ(run.status, 5) << shown(run);
    EXPECT_NE(run.output.find("Install the package fonts-sil-andika"), std::string::npos)
        << shown(run);
}

// On a real screen the problem is also shown in a box, which a grown-up closes; the game then
// ends with the same code.
TEST(Startup, OnAScreenTheProblemIsShownUntilAGrownUpClosesIt) {
    if (!app_test::onPath("Xvfb") || !app_test::onPath("xdotool") || !app_test::onPath("xwininfo"))
        GTEST_SKIP() << "needs Xvfb, xdotool and xwininfo (scripts/setup installs them)";
    // Xvfb picks a free display itself and names it once it is ready (-displayfd), so runs
    // beside other X servers never share or miss one, as xvfb-run -a can on a busy machine.
    const std::string script =
        "named=$(mktemp)\n"
        "Xvfb -displayfd 1 -nolisten tcp -screen 0 1280x800x24 >\"$named\" 2>/dev/null & xvfb=$!\n"
        "for i in $(seq 100); do [ -s \"$named\" ] && break; sleep 0.05; done\n"
        "export DISPLAY=:$(cat \"$named\"); rm -f \"$named\"\n"
        "\"$0\" \"$@\" & game=$!\n"
        "for i in $(seq 50); do\n"
        "  box=$(xwininfo -root -tree | grep \"$BOX_TITLE\" | awk '{print $1}')\n"
        "  [ -n \"$box\" ] && break; sleep 0.1\n"
        "done\n"
        "if [ -n \"$box\" ]; then echo 'box shown'; sleep 0.3; xdotool key --window $box Return;\n"
        "else echo 'no box'; kill $game; fi\n"
        "wait $game; status=$?\n"
        "kill $xvfb; wait $xvfb\n"
        "echo \"game exited $status\"; exit $status\n";
    const std::string store = testing_support::tempPath("box-already-open") + "/progress.db";
    struct BoxCase {
        const char* title;
        std::vector<std::string> args;
        std::vector<EnvChange> env;
        const char* exit;
    };
    const std::vector<BoxCase> cases = {
        {"Sum Stars can't start",
         {"--store", ":memory:"},
         {{"SUMSTARS_ASSETS", "/no/such/folder"}},
         "game exited 4"},
        {"Sum Stars is already open", {"--store", store}, {}, "game exited 7"},
    };
    // The game that is already open, on the second case's store.
    testing_support::DriverSession openGame({"--store", store});
    ASSERT_EQ(openGame.say("scene"), "ok 0 aa_Main Menu");
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.title);
        std::vector<EnvChange> env = {{"BOX_TITLE", c.title},
                                      {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                                      {"DBUS_SYSTEM_BUS_ADDRESS", "disabled:"},
                                      unsetEnv("SDL_VIDEODRIVER"),
                                      {"SDL_AUDIODRIVER", "dummy"}};
        env.insert(env.end(), c.env.begin(), c.env.end());
        const auto run = runProgram(c.args, env, 30, {"sh", "-c", script});
        EXPECT_NE(run.output.find("box shown"), std::string::npos) << shown(run);
        EXPECT_NE(run.output.find(c.exit), std::string::npos) << shown(run);
    }
}

struct HomeCase {
    const char* name;
    std::vector<EnvChange> env;  // HOME and XDG_DATA_HOME, with @ for this test's folder
    const char* progressFile;    // under this test's folder; empty: kept in memory
};

// Saved progress lands in the player's own folder, or, with none, is kept until the game
// closes: never in a folder of the whole system, such as /.local/share or /SumStars.
TEST(Startup, ProgressGoesToThePlayersFolderOrIsKeptInMemory) {
    const std::string dir = testing_support::tempPath("home");
    const std::vector<HomeCase> cases = {
        {"EmptyHome", {{"HOME", ""}, unsetEnv("XDG_DATA_HOME")}, ""},
        {"NoHome", {unsetEnv("HOME"), unsetEnv("XDG_DATA_HOME")}, ""},
        {"RelativeHome", {{"HOME", "home"}, unsetEnv("XDG_DATA_HOME")}, ""},
        {"EmptyDataHome",
         {{"HOME", "@"}, {"XDG_DATA_HOME", ""}},
         "/.local/share/SumStars/SumStars/progress.db"},
        {"DataHome",
         {{"HOME", "/no/such/home"}, {"XDG_DATA_HOME", "@/data/"}},
         "/data/SumStars/SumStars/progress.db"},
        {"Home",
         {{"HOME", "@/"}, unsetEnv("XDG_DATA_HOME")},
         "/.local/share/SumStars/SumStars/progress.db"},
    };
    const bool systemFolderWasThere =
        fs::exists("/.local/share/SumStars") || fs::exists("/SumStars");
    for (const HomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string home = dir + "/" + c.name;
        fs::create_directories(home);
        std::vector<EnvChange> env = offscreen();
        for (EnvChange e : c.env) {
            if (e.value.rfind('@', 0) == 0) e.value = home + e.value.substr(1);
            env.push_back(e);
        }
        const auto run = runProgram({"--timings"}, env, kSeconds,
                                    {"sh", "-c", "cd " + home + " && exec \"$0\" \"$@\""});
        if (*c.progressFile) {
            EXPECT_EQ(run.status, 0) << shown(run);
            EXPECT_TRUE(fs::exists(home + c.progressFile)) << shown(run);
        } else {
            EXPECT_EQ(run.status, 6) << shown(run);
            EXPECT_NE(run.output.find("no folder for saved progress"), std::string::npos)
                << shown(run);
            EXPECT_NE(run.output.find("progress cannot be saved right now; told the player"),
                      std::string::npos)
                << "a grown-up is told on screen: " << shown(run);
            EXPECT_FALSE(fs::exists(home + "/home")) << "nothing under the working folder";
        }
    }
    if (!systemFolderWasThere) {
        EXPECT_FALSE(fs::exists("/.local/share/SumStars"));
        EXPECT_FALSE(fs::exists("/SumStars"));
    }
}

}  // namespace
