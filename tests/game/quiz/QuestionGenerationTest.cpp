#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <set>
#include <string>

#include "engine/ProgressStore.h"
#include "game/common/StoreKeys.h"
#include "game/quiz/GameManager.h"
#include "support/GameWorld.h"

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
// exactly one is right and none is negative or further than 8 from it.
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
                for (int k = 0; k < 4; ++k) {
                    const int v = shown[static_cast<std::size_t>(k)];
                    if (v == g.answer) ++right;
                    ok = ok && v >= 0 && v <= g.answer + 8 && v >= g.answer - 8;
                }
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
        }
    }
}

// The wrong options follow from the three offsets and the direction flags:
// an upward option is the result plus its offset, a downward one the result
// minus it, or 1 to 3 above the result when that would go below 0. Wrong
// option k sits on option k + 1, except that the right result's place gives
// its wrong option to the first.
TEST(QuestionGeneration, WrongOptionsFollowTheirOffsetsAndFlags) {
    struct Case {
        int answer;
        std::array<int, 3> flags;
    };
    QuizScene quiz(4, 1, 77);
    GameManager& g = *quiz.game;
    for (Case c : {Case{0, {1, 1, 1}}, Case{0, {0, 0, 0}}, Case{5, {1, 1, 1}}, Case{2, {1, 0, 1}},
                   Case{200, {0, 0, 0}}, Case{200, {1, 1, 0}}, Case{8, {1, 1, 1}}}) {
        for (int round = 0; round < 400; ++round) {
            SCOPED_TRACE("result " + std::to_string(c.answer) + ", round " + std::to_string(round));
            g.answer = c.answer;
            g.signAddSub_1 = c.flags[0];
            g.signAddSub_2 = c.flags[1];
            g.signAddSub_3 = c.flags[2];
            g.placementMatrix = {99, 0, 0, 0, 99};
            g.usedNumbersPlacement.clear();
            g.newQuestion = true;
            g.PossibleAnswers();
            ASSERT_FALSE(g.newQuestion);
            const auto& m = g.placementMatrix;
            ASSERT_EQ(m[0], 99);
            ASSERT_EQ(m[4], 99);
            ASSERT_EQ(std::set<int>({m[1], m[2], m[3]}).size(), 3u);
            for (int k = 1; k <= 3; ++k) ASSERT_TRUE(m[k] >= 1 && m[k] <= 8);
            ASSERT_EQ(g.usedNumbersPlacement,
                      std::to_string(c.answer) + "-" + std::to_string(m[1]) + "-" +
                          std::to_string(m[2]) + "-" + std::to_string(m[3]) + "-");
            const std::array<int, 3> down = {g.place_1, g.place_2, g.place_3};
            std::array<int, 3> wrong{};
            for (std::size_t k = 0; k < 3; ++k) {
                const int mk = m[k + 1];
                if (c.answer >= mk) ASSERT_EQ(down[k], c.answer - mk);
                else ASSERT_TRUE(down[k] >= c.answer + 1 && down[k] <= c.answer + 3) << down[k];
                wrong[k] = c.flags[k] == 1 ? down[k] : c.answer + mk;
            }
            const std::array<const engine::Ref<engine::Text>*, 4> labels = {&g.Option1, &g.Option2,
                                                                            &g.Option3, &g.Option4};
            const int p = g.placeCorrectAnswer;
            static constexpr int kLayout[4][4] = {
                {-1, 0, 1, 2}, {0, -1, 1, 2}, {1, 0, -1, 2}, {2, 0, 1, -1}};
            for (int o = 0; o < 4; ++o) {
                const int k = kLayout[p][o];
                const int expected = k < 0 ? c.answer : wrong[static_cast<std::size_t>(k)];
                ASSERT_EQ(number(*labels[static_cast<std::size_t>(o)]), expected)
                    << "option " << o + 1;
            }
        }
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
