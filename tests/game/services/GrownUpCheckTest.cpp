#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "game/services/GrownUpCheck.h"
#include "support/GameWorld.h"
#include "support/GrownUpCheck.h"

using testing_support::GameWorld;

// The grown-ups' check asks a question a child cannot learn by heart: a
// two-digit number times a one-digit one, drawn afresh each time, never the
// same twice running, and not fixed by the sticker book's seed of the day.

namespace {

// Opens the lock of the settings scene and reads the question shown.
std::string openAndRead(GameWorld& game) {
    game.run("press GentleMode.openGrownUps");
    return game.value("text GrownUpCheck.sumText");
}

void expectAFairQuestion(const std::string& shown) {
    const auto [first, second] = testing_support::shownFactors(shown);
    EXPECT_GE(first, 11) << shown;
    EXPECT_LE(first, 99) << shown;
    EXPECT_NE(first % 10, 0) << shown << ": ten times a number is too easy";
    EXPECT_GE(second, 2) << shown;
    EXPECT_LE(second, 9) << shown;
}

void toSettings(GameWorld& game) {
    game.run("frames 1");
    game.run("load Settings");
    game.run("frames 2");
}

}  // namespace

// A fresh game's first check is drawn from its generator: twenty-four games
// on twenty-four seeds do not open on one question.
TEST(GrownUpCheck, TheFirstQuestionOfAGameIsDrawnAtRandom) {
    std::set<std::string> asked;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        GameWorld game({.seed = seed});
        toSettings(game);
        const std::string shown = openAndRead(game);
        expectAFairQuestion(shown);
        asked.insert(shown);
    }
    EXPECT_GE(asked.size(), 16u) << "the first questions of 24 games";
}

// Checks opened and closed one after another, through the lock: each is a
// fair question, none repeats the one before, and they spread over many.
TEST(GrownUpCheck, QuestionsInARowAreFairAndNeverTheSameTwiceRunning) {
    GameWorld game;
    toSettings(game);
    std::set<std::string> asked;
    std::string previous;
    for (int k = 0; k < 300; ++k) {
        const std::string shown = openAndRead(game);
        expectAFairQuestion(shown);
        EXPECT_NE(shown, previous) << "check " << k;
        asked.insert(shown);
        previous = shown;
        game.run("press GrownUpCheck.close");
    }
    EXPECT_GE(asked.size(), 200u) << "of 300 checks";
}

// Even a generator seeded again the same way before each check, in the same
// frame, asks another question the second time.
TEST(GrownUpCheck, ASecondCheckOnTheSameDrawAsksAnotherQuestion) {
    GameWorld game;
    game.run("frames 1");
    std::string shown[2];
    for (std::string& s : shown) {
        game.world().random().seed(2042);
        game::GrownUpCheck& check =
            game::openGrownUpCheck(game.world(), {}, [](game::GrownUpAnswer) {});
        s = check.sumText.get()->text;
        check.close();
    }
    EXPECT_NE(shown[0], shown[1]);
}

// The sticker book seeds the shared generator with the date, so the draws
// after it are the same all day. A check opened a second later after the
// book than in another game on the same seed and date still asks another
// question, and the right answer to what is shown opens the grown-ups' page.
TEST(GrownUpCheck, TheStickerBooksSeedOfTheDayDoesNotFixTheQuestion) {
    std::string shown[2];
    for (int later = 0; later < 2; ++later) {
        GameWorld game({.seed = 7});
        game.run("frames 1");
        game.run("press stickerManager.stickerBookButton");
        game.run("press stickerManager.stickerBookButton");
        game.run(later ? "wait 2" : "wait 1");
        toSettings(game);
        shown[later] = openAndRead(game);
        testing_support::answerGrownUpCheck(game, true);
        game.run("frames 1");
        EXPECT_EQ(game.value("shown GrownUpsCorner.cornerPanel"), "true") << shown[later];
    }
    EXPECT_NE(shown[0], shown[1]);
}
