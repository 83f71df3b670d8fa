#include <gtest/gtest.h>

#include "support/GameWorld.h"

// The controls of screens still to come open a friendly card on the screen
// the child is on, and the card closes with its buttons or the back key.

namespace {

using testing_support::GameWorld;

struct Case {
    const char* scene;
    int screen;  // the card's number, as the control passes it
    const char* card;
};

constexpr Case kCases[] = {
    {"aa_Main Menu", 1, "ProgressSoonCard"},
};

TEST(ComingSoon, AControlOfAScreenToComeOpensItsCardThatClosesEveryWay) {
    for (const Case& c : kCases) {
        for (const char* close : {"press ComingSoonCard.close", "call BackKey.goBack"}) {
            SCOPED_TRACE(std::string(c.scene) + ", " + c.card + ", " + close);
            GameWorld game;
            game.run(std::string("load ") + c.scene);
            game.run("frames 2");
            const std::string scene = game.value("scene");
            game.run("press ComingSoonCard.open " + std::to_string(c.screen));
            game.run("frames 2");
            EXPECT_EQ(game.value("scene"), scene);
            EXPECT_EQ(game.value(std::string("shown name:") + c.card), "true");
            EXPECT_EQ(game.value("count tag:Panel"), "1");
            game.run(close);
            game.run("frames 1");
            EXPECT_EQ(game.value("count tag:Panel"), "0");
            EXPECT_EQ(game.value("scene"), scene);
        }
    }
}

}  // namespace
