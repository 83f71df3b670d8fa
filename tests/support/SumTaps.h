#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/World.h"
#include "game/quiz/AnswerTiles.h"
#include "game/quiz/GameManager.h"
#include "game/race/CompetitionManager.h"
#include "game/shell/GentleMode.h"
#include "support/GameWorld.h"

// The quiz and the race ignore a tap in a sum's first quarter second (gentle mode: a little
// longer): it is a second tap meant for the sum before. A test that answers a sum first waits,
// as a child would, until the sum on screen has been shown that long; the next `press` then
// answers it.
namespace testing_support {

// Runs just the frames needed, so that a test's other timings move as little as they can.
// During a reveal the sum on screen is the one answered: nothing is waited for then.
inline void waitUntilSumSeen(GameWorld& game) {
    engine::World& world = game.world();
    double shownAt = 0;
    double seconds = answerTiles::kUnseenSeconds;
    if (auto* quiz = world.findComponent<GameManager>();
        quiz && quiz->role == GameManager::Role::Quiz) {
        if (quiz->revealing || quiz->newQuestion) return;
        shownAt = quiz->sumShownAt;
        if (quiz->gentle) seconds = std::max<double>(seconds, GentleMode::kSettleSeconds);
    } else if (auto* race = world.findComponent<CompetitionManager>()) {
        if (race->revealing || race->newQuestion) return;
        shownAt = race->sumShownAt;
    } else {
        return;
    }
    const double frame = engine::World::kFrameSeconds * world.timeScale();
    if (frame <= 0) return;
    // The press taps in the frame it runs, one frame from now.
    const double missing = seconds - (world.time() + frame - shownAt);
    const int frames = static_cast<int>(std::ceil(missing / frame - 1e-6));
    if (frames > 0) game.run("frames " + std::to_string(frames));
}

// Through the program's driver, which does not tell the game's clock: runs frames until a sum
// is on screen and not being revealed as answered, then waits the whole quarter second. Takes
// a driver session, a driven game or a game world: anything that `say`s a command.
template <class Driven>
void waitForSumToAnswer(Driven& game) {
    const bool race = game.say("scene").find("af_competitionMode") != std::string::npos;
    const std::string manager = race ? "CompetitionManager." : "GameManager.";
    for (int frame = 0; frame < 600; ++frame) {
        if (game.say("get " + manager + "revealing") == "ok false" &&
            game.say("get " + manager + "newQuestion") == "ok false")
            break;
        EXPECT_EQ(game.say("frames 1"), "ok");
    }
    const bool gentle = !race && game.say("get GameManager.gentle") == "ok true";
    const double seconds =
        gentle ? std::max<double>(GentleMode::kSettleSeconds, answerTiles::kUnseenSeconds)
               : answerTiles::kUnseenSeconds;
    EXPECT_EQ(game.say("wait " + std::to_string(seconds)), "ok");
}

}  // namespace testing_support
