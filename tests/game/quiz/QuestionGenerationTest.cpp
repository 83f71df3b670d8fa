#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <set>
#include <string>

#include "engine/ProgressStore.h"
#include "game/common/StoreKeys.h"
#include "game/quiz/GameManager.h"
#include "support/GameWorld.h"
#include "support/SumTaps.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The checked build runs the scene code some forty times slower; it looks for
// memory faults, which a tenth of the questions meets as well.
constexpr int kQuestionsPerMode = 10000;
#else
constexpr int kQuestionsPerMode = 100000;
#endif
// Both operands at an end of the range come about once in ten thousand
// questions: only the full count is sure to meet them.
constexpr bool kMeetsBothEnds = kQuestionsPerMode >= 100000;
constexpr std::array<int, 5> kUpperLimits = {11, 26, 51, 76, 101};

// The quiz scene, built straight away with the given settings, with its
// first question made.
struct QuizScene {
    testing_support::GameWorld host;
    engine::MemoryStore& store = host.store();
    GameManager* game = nullptr;

    QuizScene(int difficulty, int table, std::uint64_t seed)
        : host({.seed = seed,
                .firstScene = 3,
                .stored = {{std::string(keys::Difficulty), difficulty},
                           {std::string(keys::Table), table}}}) {
        host.world().step();
        game = host.world().findComponent<GameManager>();
    }
    void nextQuestion() {
        game->usedNumbersPlacement.clear();
        game->QuestionLine();
        game->PossibleAnswers();
    }
};

int number(const engine::Ref<engine::Text>& label) {
    const std::string& s = label->text;
    int v = -1;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return -1000000;
    return v;
}

// The digit shown by a slot, or -1 when the slot is hidden.
int slotDigit(const GameManager& g, int slot) {
    const engine::GameObject* o = g.theSums[static_cast<std::size_t>(slot)].get();
    if (!o->activeSelf()) return -1;
    const engine::Sprite& s = o->getComponent<engine::Image>()->sprite;
    for (int d = 0; d < 10; ++d)
        if (g.numbers[static_cast<std::size_t>(d)] == s) return d;
    return -2;
}

// What the question line must show for two operands: the first right-aligned
// in slots 0 to 2, the second left-aligned in slots 3 to 5.
std::array<int, 6> expectedSlots(int a, int b) {
    std::array<int, 6> out{-1, -1, -1, -1, -1, -1};
    const std::string sa = std::to_string(a);
    const std::string sb = std::to_string(b);
    for (std::size_t i = 0; i < sa.size(); ++i) out[3 - sa.size() + i] = sa[i] - '0';
    for (std::size_t i = 0; i < sb.size(); ++i) out[3 + i] = sb[i] - '0';
    return out;
}

}  // namespace

// Every range and every sign mode, a hundred thousand questions each: the
// operands stay in the range, the result is never negative and has the
// right sign, the line shows exactly the operands, and of four options
// exactly one is right and none is negative or further than 8 from it. Where
// no wrong option would pass below 0 (a result of 8 and more), the three wrong
// ones differ; over the draws they lie at every distance up to 8, above and below.
TEST(QuestionGeneration, EveryRangeAndSignModeStaysInBounds) {
    for (int difficulty = 0; difficulty < 5; ++difficulty) {
        for (int table = 1; table <= 3; ++table) {
            SCOPED_TRACE("Difficulty " + std::to_string(difficulty) + ", table " +
                         std::to_string(table));
            QuizScene quiz(difficulty, table,
                           20240301u + static_cast<unsigned>(difficulty * 3 + table));
            GameManager& g = *quiz.game;
            ASSERT_EQ(g.UpperLimit, kUpperLimits[static_cast<std::size_t>(difficulty)]);
            const int top = g.UpperLimit - 1;
            int failures = 0;
            int largestResult = 0;
            int zeroResults = 0;
            std::set<int> places;
            std::set<int> signs;
            std::set<int> offsets;  // wrong option less the result
            bool sawTop = false;
            for (int n = 0; n < kQuestionsPerMode && failures < 5; ++n) {
                quiz.nextQuestion();
                const int a = g.question1;
                const int b = g.question2;
                const int sign = g.Addition_or_Subtraction;
                const std::array<int, 4> shown = {number(g.Option1), number(g.Option2),
                                                  number(g.Option3), number(g.Option4)};
                int right = 0;
                bool ok = a >= 0 && a <= top && b >= 0 && b <= top && g.answer == a + sign * b &&
                          g.answer >= 0 && g.placeCorrectAnswer >= 0 && g.placeCorrectAnswer <= 3;
                ok = ok && (table == 3 || sign == (table == 1 ? 1 : -1));
                ok = ok && g.mathSignText->text == (sign > 0 ? "+" : "-");
                std::set<int> wrong;
                for (int k = 0; k < 4; ++k) {
                    const int v = shown[static_cast<std::size_t>(k)];
                    if (v == g.answer) ++right;
                    else wrong.insert(v);
                    ok = ok && v >= 0 && v <= g.answer + 8 && v >= g.answer - 8;
                    if (v != g.answer) offsets.insert(v - g.answer);
                }
                ok = ok && (g.answer < 8 || wrong.size() == 3);
                ok = ok && right == 1 &&
                     shown[static_cast<std::size_t>(g.placeCorrectAnswer)] == g.answer;
                for (int s = 0; s < 6; ++s) ok = ok && slotDigit(g, s) == expectedSlots(a, b)[s];
                if (!ok) {
                    ++failures;
                    ADD_FAILURE() << a << (sign > 0 ? " + " : " - ") << b << " = " << g.answer
                                  << ", options " << shown[0] << " " << shown[1] << " " << shown[2]
                                  << " " << shown[3] << ", right at " << g.placeCorrectAnswer;
                }
                largestResult = std::max(largestResult, g.answer);
                zeroResults += g.answer == 0;
                sawTop = sawTop || a == top || b == top;
                places.insert(g.placeCorrectAnswer);
                signs.insert(sign);
            }
            // The draws reach the ends of the range and every place.
            EXPECT_TRUE(sawTop);
            if (kMeetsBothEnds) {
                EXPECT_GT(zeroResults, 0);
                EXPECT_EQ(largestResult, table == 2 ? top : 2 * top);
            }
            EXPECT_EQ(places.size(), 4u);
            EXPECT_EQ(signs.size(), table == 3 ? 2u : 1u);
            EXPECT_EQ(offsets.size(), 16u) << "-8 to -1 and 1 to 8";
        }
    }
}

// What the quiz shows for its first sums from a fixed seed, tile by tile, played as a child
// plays: each sum answered right once it has been seen. The wrong results stand near the right
// one, above it or below it, and above it where below would pass 0; which tile each takes and
// how far each lies is the game's draw, the same on every machine.
TEST(QuestionGeneration, AFixedSeedShowsTheseSumsOnTheseTiles) {
    struct Case {
        int difficulty, table;
        std::uint64_t seed;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {0,
         1,
         5,
         {"2 + 8: 14 2 8 10", "0 + 6: 8 6 7 9", "1 + 4: 4 2 6 5", "8 + 4: 19 12 17 16",
          "4 + 5: 14 7 9 5", "0 + 9: 15 7 9 13", "1 + 2: 8 0 3 2", "3 + 7: 8 10 13 6",
          "1 + 0: 2 3 3 1", "3 + 2: 5 7 7 1", "7 + 10: 13 17 25 10", "10 + 2: 5 12 6 4"}},
        {4,
         3,
         77,
         {"87 + 3: 89 86 90 83", "97 - 28: 65 75 69 61", "36 + 70: 108 114 106 101",
          "77 + 51: 125 128 129 132", "90 - 64: 18 26 27 22", "80 - 48: 33 29 32 34",
          "32 + 79: 103 108 111 115", "86 + 78: 168 164 167 163", "4 + 19: 28 26 23 16",
          "28 + 21: 51 42 49 41", "91 - 58: 35 33 34 41", "37 + 19: 60 57 56 62"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Difficulty " + std::to_string(c.difficulty) + ", table " +
                     std::to_string(c.table));
        testing_support::GameWorld game(
            {.seed = c.seed,
             .stored = {{std::string(keys::Difficulty), c.difficulty},
                        {std::string(keys::Table), c.table},
                        {std::string(keys::SelectedNumberOfQuestions), 3}}});
        game.run("load ad_AddSub");
        game.run("frames 1");
        std::vector<std::string> shown;
        for (int k = 0; k < 12; ++k) {
            testing_support::waitForSumToAnswer(game);
            std::string line = testing_support::shownSum(game).text() + ":";
            for (const std::string& tile : testing_support::shownTiles(game)) line += " " + tile;
            shown.push_back(line);
            game.run("press GameManager." + testing_support::rightAnswerOp(game));
        }
        EXPECT_EQ(shown, c.shown);
    }
}

// The set-up repairs bad stored settings and takes its range and sign from them.
TEST(QuestionGeneration, SetUpRepairsTheStoredSettings) {
    struct Case {
        int difficulty, table;
        int storedDifficulty, storedTable, upper, sign;
    };
    for (Case c : {Case{7, 0, 0, 1, 11, 1}, Case{-1, 4, 0, 1, 11, 1}, Case{4, 2, 4, 2, 101, -1},
                   Case{2, 1, 2, 1, 51, 1}, Case{3, 2, 3, 2, 76, -1}, Case{1, -5, 1, 1, 26, 1}}) {
        SCOPED_TRACE(std::to_string(c.difficulty) + "/" + std::to_string(c.table));
        QuizScene quiz(c.difficulty, c.table, 5);
        EXPECT_EQ(quiz.store.getInt(keys::Difficulty), c.storedDifficulty);
        EXPECT_EQ(quiz.store.getInt(keys::Table), c.storedTable);
        EXPECT_EQ(quiz.game->UpperLimit, c.upper);
        EXPECT_EQ(quiz.game->Addition_or_Subtraction, c.sign);
        EXPECT_EQ(quiz.game->mathSignText->text, c.sign > 0 ? "+" : "-");
    }
}
