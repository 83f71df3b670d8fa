#include <gtest/gtest.h>

#include "support/GameWorld.h"

// Every command gets exactly one answer line, whatever the game holds.
TEST(DriverAnswers, ValuesHoldingLineBreaksStayOnOneLine) {
    testing_support::GameWorld game;
    game.store().setString("note", "first\nok\r\nthird");
    EXPECT_EQ(game.say("store get note"), "ok string first ok  third");
    game.run("set mainPage.imageOn a\nok");
    EXPECT_EQ(game.say("get mainPage.imageOn"), "ok a ok");

    platform::Driver driver(game.world(), game.clock(), game.platform());
    game.world().log().write("two\nlines");
    std::vector<std::string> extra;
    EXPECT_EQ(driver.handle("log", extra), "ok 1");
    EXPECT_EQ(extra, std::vector<std::string>{"| two lines"});
}
