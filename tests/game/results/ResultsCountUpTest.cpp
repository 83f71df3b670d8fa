/*
 * Plays finished quizzes on the results screen and checks the count-up that follows: the number
 * shown, the stars lit and paid, the sounds, the grade panel and the rate prompt. Most of the
 * checks rest on a recording that samples the screen, the store and the sounds once per game
 * frame, so that a test can compare each frame with the one before it. Time is the game world's
 * own unscaled clock, and one frame of 1/60 s is the tolerance for anything timed. Store values
 * and the sound switch are set before the quiz is finished, because the count-up starts from
 * there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "support/GameWorld.h"

using testing_support::GameWorld;

namespace {

// Each string is both a field name under resultsScript and the panel name that the grade cases
// expect.
constexpr const char* kPanels[] = {"A_Plus", "A", "B_Plus", "B"};

int storedInt(GameWorld& game, const std::string& key) { return game.store().getInt(key); }

int countOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// What the results screen did in one frame.
struct Frame {
    double seconds = 0;  // since the results scene's first frame
    std::string counter;
    // Read from the store, while totalText is what the label shows; the two need not agree before
    // the first step has ended.
    int starTotal = 0;
    std::string totalText;
    int litStars = 0;
    // Played since the previous record, so a sound is counted in one frame only.
    std::vector<std::string> sounds;
};

int litStars(GameWorld& game) {
    int lit = 0;
    for (int s = 0; s < 4; ++s)
        if (game.value("sprite resultsScript.stars[" + std::to_string(s) + "]") ==
            "ui/star_bright.svg")
            ++lit;
    return lit;
}

// Opens the results of a quiz and records every frame of it for `seconds`.
std::vector<Frame> playResults(GameWorld& game, int passed, int asked, double seconds) {
    game.finishQuiz(passed, asked);
    std::vector<Frame> frames;
    const double start = game.world().unscaledTime();
    auto record = [&] {
        Frame f;
        f.seconds = game.world().unscaledTime() - start;
        f.counter = game.value("text resultsScript.resultsText");
        f.starTotal = storedInt(game, "StarAward");
        f.totalText = game.value("text resultsScript.resultsStarsText");
        f.litStars = litStars(game);
        f.sounds = game.sounds();
        frames.push_back(f);
    };
    record();
    while (game.world().unscaledTime() - start < seconds) {
        game.run("frames 1");
        record();
    }
    return frames;
}

// Joins the names of all panels that are on, so two at once give a text such as "AB" that matches
// no expected name, and none gives "".
std::string shownPanel(GameWorld& game) {
    std::string shown;
    for (const char* panel : kPanels)
        if (game.value(std::string("shown resultsScript.") + panel) == "true") shown += panel;
    return shown;
}

// The cases follow the number of wrong answers, not the percentage: none lights 4 stars, one or
// two light 3, three light 2, and four or more light 1. So 12 of 15 (80%) gets B_Plus while 8 of
// 10 (also 80%) gets A.
struct GradeCase {
    int passed, asked;
    int lit;
    const char* panel;
};

class GradeBands : public ::testing::TestWithParam<GradeCase> {};

// Every band of the grade table, at both ends, for quizzes of 5, 10, 15 and 20.
INSTANTIATE_TEST_SUITE_P(
    Quizzes, GradeBands,
    ::testing::Values(GradeCase{0, 10, 1, "B"}, GradeCase{6, 10, 1, "B"},
                      GradeCase{7, 10, 2, "B_Plus"}, GradeCase{8, 10, 3, "A"},
                      GradeCase{9, 10, 3, "A"}, GradeCase{10, 10, 4, "A_Plus"},
                      GradeCase{0, 5, 1, "B"}, GradeCase{1, 5, 1, "B"},
                      GradeCase{2, 5, 2, "B_Plus"}, GradeCase{3, 5, 3, "A"},
                      GradeCase{4, 5, 3, "A"}, GradeCase{5, 5, 4, "A_Plus"},
                      GradeCase{11, 15, 1, "B"}, GradeCase{12, 15, 2, "B_Plus"},
                      GradeCase{20, 20, 4, "A_Plus"}, GradeCase{18, 20, 3, "A"}),
    [](const auto& info) {
        return std::to_string(info.param.passed) + "of" + std::to_string(info.param.asked);
    });

TEST_P(GradeBands, LightsTheStarsShowsOnePanelAndPaysOneToThreeStarsPerStep) {
    const GradeCase c = GetParam();
    GameWorld game;
    game.run("store set StarAward int 40");
    // The chimes counted below play only with the switch on.
    game.run("set SceneManagerSystem.soundToggle true");
    // Allows 0.2 s for each step of 0.12 s plus a frame, and a second more for the grade: 20 of 20
    // has 21 steps, at most about 2.9 s, and is recorded for 5.2 s.
    const std::vector<Frame> frames =
        playResults(game, c.passed, c.asked, 0.2 * (c.passed + 1) + 1);

    EXPECT_EQ(game.value("text resultsScript.resultsStarsCollectedText"),
              "/ " + std::to_string(c.asked));
    EXPECT_EQ(frames.back().counter, std::to_string(c.passed));
    EXPECT_EQ(frames.back().litStars, c.lit);
    EXPECT_EQ(shownPanel(game), c.panel);

    // One step for each number shown, 0 to P; each adds 1 to 3 stars and plays "Stars" per lit
    // star.
    std::vector<int> paid;
    for (std::size_t k = 1; k < frames.size(); ++k) {
        const int gained = frames[k].starTotal - frames[k - 1].starTotal;
        const int chimes = countOf(frames[k].sounds, "Stars");
        // A step pays at least one star, so an unchanged total marks a frame without a step, which
        // must be silent too.
        if (gained == 0) {
            EXPECT_EQ(chimes, 0) << "at " << frames[k].seconds << " s";
            continue;
        }
        paid.push_back(gained);
        EXPECT_GE(gained, 1);
        EXPECT_LE(gained, 3);
        EXPECT_EQ(chimes, c.lit) << "at " << frames[k].seconds << " s";
        EXPECT_EQ(frames[k].totalText, std::to_string(frames[k].starTotal));
    }
    EXPECT_EQ(static_cast<int>(paid.size()), c.passed + 1);
    int sum = 0;
    for (int p : paid) sum += p;
    // The gains add up to the last total less the first, so this also proves that nothing was paid
    // before the first record.
    EXPECT_EQ(storedInt(game, "StarAward"), 40 + sum);
}

// The counter shows 0 to P, one number every 0.12 s; the stars light once,
// after the first 0.12 s, and do not change afterwards.
TEST(ResultsCountUp, ShowsOneNumberEveryStepAndLightsTheStarsAfterTheFirst) {
    GameWorld game;
    game.run("store set StarAward int 100");
    const std::vector<Frame> frames = playResults(game, 5, 5, 1.5);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().counter, "0");
    EXPECT_EQ(frames.front().litStars, 0);
    EXPECT_EQ(frames.front().totalText, "100")
        << "the label keeps the scene's text until the end of the first step";

    std::vector<double> changes;
    std::vector<std::string> shown{frames.front().counter};
    for (std::size_t k = 1; k < frames.size(); ++k) {
        if (frames[k].counter != frames[k - 1].counter) {
            changes.push_back(frames[k].seconds);
            shown.push_back(frames[k].counter);
        }
        // A change is accepted only from 0 lit stars, so with 4 lit at the end they must all have
        // come on in the same frame.
        if (frames[k].litStars != frames[k - 1].litStars) {
            EXPECT_EQ(frames[k - 1].litStars, 0) << "the stars light only once";
            EXPECT_GE(frames[k].seconds, 0.12 - 1e-6);
            EXPECT_LE(frames[k].seconds, 0.12 + 1.0 / 60 + 1e-6);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    // Six numbers, 0 to 5, make five changes.
    ASSERT_EQ(changes.size(), 5u);
    // Each wait of 0.12 s ends at the first frame after it has run out.
    for (std::size_t k = 0; k < changes.size(); ++k) {
        // The first wait is measured from the first record, at 0 s; the small 1e-6 absorbs
        // rounding in the summed frame times.
        const double step = changes[k] - (k == 0 ? 0.0 : changes[k - 1]);
        EXPECT_GE(step, 0.12 - 1e-6) << k;
        EXPECT_LE(step, 0.12 + 1.0 / 60 + 1e-6) << k;
    }
    EXPECT_EQ(frames.back().litStars, 4);
}

// 3 of 5 leaves two wrong, hence three stars, and the numbers 0 to 3 make four steps: 3 * 4 = 12
// chimes. The soundFX value varies while the expected counts stay the same, which shows that the
// toggle alone decides.
struct SoundCase {
    bool toggle;
    int soundFX;
    int stars;  // "Stars" plays for a quiz of 3 of 5: three lit stars, four steps
    int finalScore;
};

class CountUpSounds : public ::testing::TestWithParam<SoundCase> {};

INSTANTIATE_TEST_SUITE_P(Settings, CountUpSounds,
                         ::testing::Values(SoundCase{true, 1, 12, 1}, SoundCase{true, 0, 12, 1},
                                           SoundCase{false, 1, 0, 0}, SoundCase{false, 0, 0, 0}),
                         [](const auto& info) {
                             return std::string(info.param.toggle ? "ToggleOn" : "ToggleOff") +
                                    "SoundFX" + std::to_string(info.param.soundFX);
                         });

// "Stars" and "FinalScore" both follow the sound switch, whatever the store
// holds in the moment: a child who turned the effects off hears neither.
TEST_P(CountUpSounds, StarsAndFinalScoreFollowTheSoundSwitch) {
    const SoundCase c = GetParam();
    GameWorld game;
    game.run("frames 1");
    game.run("store set soundFX int " + std::to_string(c.soundFX));
    game.run("set SceneManagerSystem.soundToggle " + std::string(c.toggle ? "true" : "false"));
    // Discards what was played so far, so that only the results screen's sounds are counted.
    game.sounds();
    const std::vector<Frame> frames = playResults(game, 3, 5, 1.2);
    // The switch must still hold its value after the change of scene, or the counts would say
    // nothing about it.
    ASSERT_EQ(game.value("get SceneManagerSystem.soundToggle"), c.toggle ? "true" : "false");
    std::vector<std::string> all;
    for (const Frame& f : frames) all.insert(all.end(), f.sounds.begin(), f.sounds.end());
    EXPECT_EQ(countOf(all, "Stars"), c.stars);
    EXPECT_EQ(countOf(all, "FinalScore"), c.finalScore);
    if (c.finalScore) {
        EXPECT_EQ(all.back(), "FinalScore") << "it closes the count-up";
    }
}

// The rate prompt is asked half a second after the grade panel, not before.
TEST(ResultsCountUp, AsksForTheRatePromptHalfASecondAfterTheGrade) {
    GameWorld game;
    game.finishQuiz(2, 5);
    double panelAt = -1;
    double askedAt = -1;
    // Stops at the request, or after 3 s of game time if none comes; the assertions below then
    // fail instead of the loop running on.
    while (game.world().unscaledTime() < 3 && askedAt < 0) {
        game.run("frames 1");
        // Keeps the first frame with the panel on. 2 of 5 has three wrong answers, hence B_Plus.
        if (panelAt < 0 && shownPanel(game) == "B_Plus") panelAt = game.world().unscaledTime();
        for (const std::string& line : game.log())
            if (line.rfind("rate prompt requested", 0) == 0) askedAt = game.world().unscaledTime();
    }
    ASSERT_GT(panelAt, 0);
    ASSERT_GT(askedAt, 0);
    EXPECT_NEAR(askedAt - panelAt, 0.5, 1.0 / 60 + 1e-9);
}

// Leaving during the count-up keeps what was written and skips the rest.
TEST(ResultsCountUp, LeavingEarlyKeepsTheStepsDoneAndSkipsTheGrade) {
    GameWorld game;
    game.run("store set StarAward int 10");
    game.finishQuiz(10, 10);
    // Long enough for two steps, which end by about 0.27 s, but far short of the eleven that 10 of
    // 10 would take.
    game.run("wait 0.3");
    game.run("press resultsScript.restart");
    game.run("frames 1");
    ASSERT_EQ(game.value("scene"), "1 ab_TypeTable");
    const int total = storedInt(game, "StarAward");
    // Two steps at the least pay of 1 star give 12; the upper bound leaves room for a third step,
    // at 3 stars each: 19.
    EXPECT_GE(total, 10 + 2);
    EXPECT_LE(total, 10 + 3 * 3);
    // The day's count of right answers is already stored in full, although the counter had not
    // reached 10.
    EXPECT_EQ(storedInt(game, "N2024111"), 10);
    // Longer than the rest of the count-up and the half second before the prompt, about 1.7 s
    // together, so a count-up still running would show in the total or the log.
    game.run("wait 2");
    EXPECT_EQ(storedInt(game, "StarAward"), total);
    for (const std::string& line : game.log())
        EXPECT_EQ(line.rfind("rate prompt requested", 0), std::string::npos) << line;
}

}  // namespace
