#include <gtest/gtest.h>

#include "engine/Ui.h"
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

// A control that is shown but switched off, by itself or by a group above it,
// is reported as such, not as something else catching the pointer.
TEST(DriverAnswers, APressOnAControlThatIsSwitchedOffSaysSo) {
    testing_support::GameWorld game;
    game.run("frames 1");
    engine::Button* control = nullptr;
    std::string press;
    for (engine::Button* b : game.world().findComponents<engine::Button>())
        for (const engine::BoundCall& call : b->onClick)
            if (const int* sign = std::get_if<int>(&call.arg);
                sign && call.operation == "mathSignSelection" && !control) {
                control = b;
                press = "press LevelManager.mathSignSelection " + std::to_string(*sign);
            }
    ASSERT_NE(control, nullptr);
    const std::string off =
        "error the control for LevelManager.mathSignSelection does not take taps now";

    control->interactable = false;
    EXPECT_EQ(game.say(press), off);
    control->interactable = true;
    auto& group = control->gameObject().parent()->addComponent<engine::CanvasGroup>();
    group.interactable = false;
    EXPECT_EQ(game.say(press), off);
    EXPECT_EQ(game.value("scene"), "0 aa_Main Menu");
    group.interactable = true;
    EXPECT_EQ(game.say(press), "ok");
}
