#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Describe.h"
#include "engine/Ui.h"
#include "support/GameWorld.h"
#include "support/SumTaps.h"

using testing_support::GameWorld;

namespace {

std::string pathOf(const engine::GameObject& o) {
    return o.parent() ? pathOf(*o.parent()) + "/" + o.name : o.name;
}

// Every bound call of every control, shown or hidden, that the driver could not
// press: its target is gone, the target describes the bound function under no
// name, or the bound argument is of another kind than the described operation takes.
std::vector<std::string> brokenBindings(engine::World& world) {
    std::vector<std::string> broken;
    world.forEachObject(
        [&](engine::GameObject& o) {
            const auto* button = o.getComponent<engine::Button>();
            if (!button) return;
            for (const engine::BoundCall& call : button->onClick) {
                const std::string where = pathOf(o) + " -> " + call.operation;
                engine::Component* target = call.target.get();
                if (!target) {
                    broken.push_back(where + ": its component is gone");
                    continue;
                }
                auto op = engine::findOperation(*target, call.operation);
                if (!op)
                    broken.push_back(where + ": " + target->className() +
                                     " describes the bound function under no name");
                else if (!engine::argumentFits(op->arg, call.arg))
                    broken.push_back(where + ": the bound argument is not what it takes");
            }
        },
        true);
    return broken;
}

}  // namespace

TEST(Bindings, EveryControlOfEverySceneReachesAnOperation) {
    GameWorld game;
    const int scenes = game.world().scenes().size();
    ASSERT_GT(scenes, 0);
    for (int index = 0; index < scenes; ++index) {
        SCOPED_TRACE(game.world().scenes().at(index)->name);
        game.run("load " + std::to_string(index));
        game.run("frames 2");
        ASSERT_EQ(game.world().sceneIndex(), index);
        EXPECT_EQ(brokenBindings(game.world()), std::vector<std::string>{});
    }
}

// A play through every delayed call: the controls made on the way are bound as
// the scene's own, and the calls run.
TEST(Bindings, EveryControlMadeDuringPlayReachesAnOperation) {
    GameWorld game;
    game.run("wait 1");  // the ads start a moment after the menu opens
    game.run("load ad_AddSub");
    game.run("frames 1");
    const std::string right = testing_support::rightAnswerOp(game);
    testing_support::waitUntilSumSeen(game);
    game.run("press GameManager." + right);
    game.run("wait 2");  // the dot jumps for a right answer, then stops
    game.finishQuiz(10, 10);
    game.run("wait 2");  // the results ask for the rate prompt after a pause
    EXPECT_EQ(brokenBindings(game.world()), std::vector<std::string>{});
    game.run("load 0");
    game.run("frames 1");
    game.run("set BonusStarManagerScript.got5StarsBool true");
    game.run("wait 3");  // the bonus coins are collected after a pause
    EXPECT_EQ(game.value("get BonusStarManagerScript._CoinsToActivate"), "5");
    EXPECT_EQ(brokenBindings(game.world()), std::vector<std::string>{});
}
