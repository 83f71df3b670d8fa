#include <gtest/gtest.h>

#include "support/DriverProcess.h"

using testing_support::runDriver;

TEST(DriverProcess, AnswersTheFirstCommandsOfAFreshGame) {
    auto out = runDriver("scene\nstore set a int 5\nstore get a\nquit\n");
    EXPECT_EQ(out.lines, (std::vector<std::string>{"ok 0 aa_Main Menu", "ok", "ok int 5", "ok"}));
    EXPECT_EQ(out.status, 0);
}

TEST(DriverProcess, EveryLineGetsOneAnswerAndBadInputIsAnError) {
    auto out = runDriver(
        "# a comment\n"
        "\n"
        "bogus command\n"
        "frames -1\n"
        "frames x\n"
        "wait abc\n"
        "load 99\n"
        "load No Such Scene\n"
        "press\n"
        "press Nobody.nothing\n"
        "call Nobody.nothing\n"
        "text name:Nobody\n"
        "get Nobody.field\n"
        "get\n"
        "store get\n"
        "store set k int notanumber\n"
        "store set k int 99999999999\n"
        "store set k bool 1\n"
        "clock 2024-02-30 00:00:00\n"
        "seed x\n"
        "platform windows\n"
        "shot /tmp/x.png\n"
        "drag name:Canvas 1\n"
        "count name:Canvas\n"
        "sprite tag:none[0]\n"
        "pos Canvas.field[99999999999999999]\n"
        "\x01\x02\xff\xfe\n"
        "scene\n");
    ASSERT_EQ(out.lines.size(), 26u);
    for (std::size_t i = 0; i + 1 < out.lines.size(); ++i)
        EXPECT_TRUE(out.lines[i].rfind("error ", 0) == 0) << i << ": " << out.lines[i];
    EXPECT_EQ(out.lines.back(), "ok 0 aa_Main Menu");
    EXPECT_EQ(out.status, 0) << "the end of the input ends the run cleanly";
}

TEST(DriverProcess, LoadsScenesByNameAndIndexAtTheNextFrame) {
    auto out = runDriver(
        "load ab_TypeTable\nscene\nframes 1\nscene\nload 3\nframes 1\nscene\n"
        "load aa_Main Menu\nframes 2\nscene\nload 4\nframes 1\nscene\n");
    EXPECT_EQ(out.lines,
              (std::vector<std::string>{"ok", "ok 0 aa_Main Menu", "ok", "ok 1 ab_TypeTable", "ok",
                                        "ok", "ok 3 ad_AddSub", "ok", "ok", "ok 0 aa_Main Menu",
                                        "ok", "ok", "ok 4 ae_Results"}));
}

TEST(DriverProcess, StoreKindsAndValuesWithSpaces) {
    auto out = runDriver(
        "store set name string Ada  Lovelace \nstore get name\nstore set f float 2.5\nstore get f\n"
        "store set big float 10000\nstore get big\nstore has f\nstore has nothing\nstore get "
        "nothing\n"
        "store set f int -3\nstore get f\n");
    EXPECT_EQ(out.lines,
              (std::vector<std::string>{"ok", "ok string Ada  Lovelace", "ok", "ok float 2.5", "ok",
                                        "ok float 10000", "ok true", "ok false", "ok absent", "ok",
                                        "ok int -3"}));
}

TEST(DriverProcess, ReadsTheScenesObjects) {
    auto out = runDriver(
        "name name:Canvas\nshown name:Canvas\npos name:Main Camera\nworld name:Canvas\n"
        "count tag:MainCamera\nname tag:MainCamera[0]\ntimescale\nlog\nsounds\nframes 3\n");
    EXPECT_EQ(out.lines,
              (std::vector<std::string>{"ok Canvas", "ok true", "ok 0 0", "ok 0 0", "ok 1",
                                        "ok Main Camera", "ok 1", "ok 0", "ok", "ok"}));
}

TEST(DriverProcess, KeepsTheStoreOnDiskBetweenRuns) {
    const std::string path = testing_support::tempPath("driver-store") + "/progress.db";
    auto first = runDriver("store set StarAward int 120\nstore set name string Mia\nquit\n",
                           {"--store", path});
    EXPECT_EQ(first.lines, (std::vector<std::string>{"ok", "ok", "ok"}));
    auto second = runDriver("store get StarAward\nstore get name\n", {"--store", path});
    EXPECT_EQ(second.lines, (std::vector<std::string>{"ok int 120", "ok string Mia"}));
}

TEST(DriverProcess, AGarbageStoreIsMovedAsideAndTheGameStarts) {
    const std::string dir = testing_support::tempPath("driver-garbage");
    const std::string path = dir + "/progress.db";
    testing_support::writeFile(path, std::string(4096, '\x5a') + "not a database");
    auto out = runDriver("scene\nstore get StarAward\nlog\n", {"--store", path});
    ASSERT_GE(out.lines.size(), 4u);
    EXPECT_EQ(out.lines[0], "ok 0 aa_Main Menu");
    EXPECT_EQ(out.lines[1], "ok absent");
    EXPECT_EQ(out.lines[2].rfind("ok ", 0), 0u);
    bool moved = false;
    for (std::size_t i = 3; i < out.lines.size(); ++i)
        if (out.lines[i].find("moved") != std::string::npos) moved = true;
    EXPECT_TRUE(moved) << "the log says where the broken file went";
    EXPECT_TRUE(testing_support::anyFileStartingWith(dir, "progress.db.broken"));
}

TEST(DriverProcess, ClockAndSeedOptions) {
    auto out =
        runDriver("quit\n", {"--clock", "2024-11-01 10:00:00", "--seed", "7", "--platform", "ios"});
    EXPECT_EQ(out.lines, (std::vector<std::string>{"ok"}));
    auto bad = runDriver("quit\n", {"--clock", "yesterday"});
    EXPECT_NE(bad.status, 0);
}

// Only dates the calendar has: no 30 February, no 29 February outside a leap year, no year 0.
TEST(DriverProcess, TheClockTakesOnlyRealDates) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"2024-02-29 12:00:00", true},  {"2023-02-29 12:00:00", false},
        {"2024-02-30 00:00:00", false}, {"2024-04-31 08:00:00", false},
        {"0000-01-01 00:00:00", false}, {"0000-02-29 10:00:00", false},
        {"0001-01-01 00:00:00", true},  {"9999-12-31 23:59:59", true},
    };
    std::string script;
    for (const auto& [date, real] : cases) script += "clock " + date + "\n";
    const auto out = runDriver(script);
    ASSERT_EQ(out.lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [date, real] = cases[i];
        EXPECT_EQ(out.lines[i].rfind(real ? "ok" : "error ", 0), 0u)
            << date << " -> " << out.lines[i];
        EXPECT_EQ(runDriver("quit\n", {"--clock", date}).status, real ? 0 : 2)
            << "--clock " << date;
    }
}

TEST(DriverProcess, NumbersOutOfRangeAreErrorsNotCrashes) {
    // Each line: the command and whether it is accepted.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"seed 9223372036854775807", true},
        {"seed 9223372036854775808", true},
        {"seed 18446744073709551615", true},
        {"seed -9223372036854775808", true},
        {"seed 18446744073709551616", false},
        {"seed -9223372036854775809", false},
        {"seed 99999999999999999999999999", false},
        {"seed +-5", false},
        {"load 99999999999999999999", false},
        {"frames 99999999999999999999", false},
        {"name name:Canvas/99999999999999999999", false},
        {"get mainPage.delay[18446744073709551616]", false},
    };
    std::string script;
    for (const auto& [command, accepted] : cases) script += command + "\n";
    script += "scene\n";
    auto out = runDriver(script);
    EXPECT_EQ(out.status, 0);
    ASSERT_EQ(out.lines.size(), cases.size() + 1);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(out.lines[i].rfind(cases[i].second ? "ok" : "error ", 0), 0u)
            << cases[i].first << " -> " << out.lines[i];
    EXPECT_EQ(out.lines.back(), "ok 0 aa_Main Menu");
}

TEST(DriverProcess, SignedAndUnsignedSeedsOfTheSameBitsGiveTheSameSums) {
    auto sums = [](const std::string& seed) {
        return runDriver("seed " + seed +
                         "\nload ad_AddSub\nframes 2\nget GameManager.question1\n"
                         "get GameManager.question2\n")
            .lines;
    };
    EXPECT_EQ(sums("-1"), sums("18446744073709551615"));
    EXPECT_NE(sums("9223372036854775808"), sums("9223372036854775807"))
        << "a seed past the signed range is its own seed, not the largest signed one";

    const std::string play =
        "load ad_AddSub\nframes 2\nget GameManager.question1\n"
        "get GameManager.question2\n";
    const auto byOption = runDriver(play, {"--seed", "9223372036854775808"});
    const auto byCommand = sums("9223372036854775808");
    EXPECT_EQ(byOption.lines, std::vector<std::string>(byCommand.begin() + 1, byCommand.end()))
        << "--seed reads a number as the seed command does";
    EXPECT_NE(runDriver("quit\n", {"--seed", "18446744073709551616"}).status, 0);
}
