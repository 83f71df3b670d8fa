#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DriverProcess.h"

using testing_support::runDriver;

// An answer quotes what it could not use with its control bytes and bytes that are not
// UTF-8 shown as \xNN, so it stays one readable line; well-formed letters stay as they are.
TEST(DriverLimits, ErrorAnswersShowStrangeBytesEscaped) {
    const auto out = runDriver(std::string("text name:a\0b", 13) +
                               "\x1b[31m\xff\xc0\xaf\xed\xa0\x80\xc3\xa9\x7f\nquit\n");
    ASSERT_EQ(out.lines.size(), 2u);
    EXPECT_EQ(out.lines[0],
              "error no active object named a\\x00b\\x1B[31m\\xFF\\xC0\\xAF\\xED"
              "\\xA0\\x80\xc3\xa9\\x7F");
}

// One command runs at most an hour of the game's time; past that it is an error, not
// minutes of frames. A reference a megabyte deep is answered like any other.
TEST(DriverLimits, FramesAndWaitsAreCappedAndDeepPathsAnswer) {
    std::string deep = "text name:Canvas";
    for (int i = 0; i < 500'000; ++i) deep += "/0";
    const auto out = runDriver("frames 216001\nframes 2147483647\nwait 3601\nframes 2\nwait 0.5\n" +
                               deep + "\nquit\n");
    ASSERT_EQ(out.lines.size(), 7u);
    EXPECT_EQ(out.lines[0], "error frames needs a whole number of frames from 0 to 216000");
    EXPECT_EQ(out.lines[1], out.lines[0]);
    EXPECT_EQ(out.lines[2], "error wait needs seconds from 0 to 3600");
    EXPECT_EQ(out.lines[3], "ok");
    EXPECT_EQ(out.lines[4], "ok");
    EXPECT_EQ(out.lines[5].rfind("error ", 0), 0u) << out.lines[5].substr(0, 80);
    EXPECT_EQ(out.lines[6], "ok");
}
