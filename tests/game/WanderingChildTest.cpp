// A child who taps whatever is on the screen, in any order, for minutes of
// play: the game must never crash, never lose its footing between scenes and
// never leave its saved numbers in a state no honest play could reach. Run
// under the sanitizers in CI, this is also the widest use-after-free net the
// scenes have.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Ui.h"
#include "game/quiz/AnswerTiles.h"
#include "game/quiz/GameManager.h"
#include "game/race/CompetitionManager.h"
#include "support/GameWorld.h"
#include "support/Taps.h"

using testing_support::GameWorld;

namespace {

struct Wander {
    const char* what;
    std::uint32_t seed;
    int frames;
    // Out of 100 frames: how many tap a shown control, how many tap anywhere,
    // how many press Escape (a closed panel or the way home).
    int controlTaps;
    int anywhereTaps;
    int escapes;
    // In the quiz, tap only the answers, so that quizzes end and pay off.
    bool keepsAnswering = false;
};

void PrintTo(const Wander& w, std::ostream* os) { *os << w.what; }

bool answers(const engine::Button& b) {
    for (const engine::BoundCall& call : b.onClick)
        if (call.operation.rfind("answer_", 0) == 0) return true;
    return false;
}

// What the quiz or the race showed after the last frame: the sum, and whether it was judged.
struct SumState {
    double shownAt = -1;
    bool revealing = false;
    bool passedFirstTime = true;
};

// No sum is answered, rightly or wrongly, before it has been on screen for a quarter second:
// a tap that soon is a second tap meant for the sum before. False when one was.
template <class Manager>
bool seenBeforeJudged(engine::World& w, SumState& last) {
    const Manager* m = w.findComponent<Manager>();
    if (!m) {
        last = {};
        return true;
    }
    const bool judged =
        m->sumShownAt == last.shownAt &&
        ((m->revealing && !last.revealing) || (!m->passedFirstTime && last.passedFirstTime));
    const bool seen = w.time() - m->sumShownAt >= answerTiles::kUnseenSeconds - 0.002;
    last = {m->sumShownAt, m->revealing, m->passedFirstTime};
    return !judged || seen;
}

class WanderingChild : public testing::TestWithParam<Wander> {};

}  // namespace

TEST_P(WanderingChild, TapsEverythingAndTheGameHoldsTogether) {
    const Wander& p = GetParam();
    GameWorld game;
    engine::World& w = game.world();
    engine::Random dice(p.seed);
    game.run("seed " + std::to_string(p.seed));
    std::vector<std::string> visited;
    SumState quiz, race;

    for (int frame = 0; frame < p.frames; ++frame) {
        const int roll = dice.range(0, 99);
        if (roll < p.controlTaps) {
            const bool answersOnly = p.keepsAnswering && w.sceneName() == "ad_AddSub";
            const std::vector<engine::Button*> shown = testing_support::tappableControls(
                w, [&](const engine::Button& b) { return !answersOnly || answers(b); });
            if (!shown.empty()) {
                engine::Button* b = shown[static_cast<std::size_t>(
                    dice.range(0, static_cast<int>(shown.size()) - 1))];
                testing_support::tapAt(w, testing_support::centreOf(w, *b));
            }
        } else if (roll < p.controlTaps + p.anywhereTaps) {
            testing_support::tapAt(w, {static_cast<float>(dice.range(0, w.screenWidth() - 1)),
                                       static_cast<float>(dice.range(0, w.screenHeight() - 1))});
        } else if (roll < p.controlTaps + p.anywhereTaps + p.escapes) {
            engine::InputEvent key;
            key.kind = engine::InputEvent::Kind::KeyDown;
            key.key = engine::Key::Escape;
            w.queueInput(key);
        }
        w.step();

        SCOPED_TRACE("frame " + std::to_string(frame) + " in " + w.sceneName());
        ASSERT_GE(w.sceneIndex(), 0);
        ASSERT_LT(w.sceneIndex(), static_cast<int>(w.scenes().size()));
        if (visited.empty() || visited.back() != w.sceneName()) visited.push_back(w.sceneName());

        ASSERT_GE(w.store().getInt("StarAward"), 0) << "the star total never turns negative";
        ASSERT_LE(GameManager::passedFirstTimeCounter, GameManager::totalQuestionsAsked)
            << "first-try answers never outnumber the questions of the quiz";
        ASSERT_GE(w.store().getInt("TotalQuestions"), w.store().getInt("TotalCorrect"));
        ASSERT_TRUE(seenBeforeJudged<GameManager>(w, quiz)) << "a sum answered unseen";
        ASSERT_TRUE(seenBeforeJudged<CompetitionManager>(w, race)) << "a race sum answered unseen";
    }
    // The walk must have gone somewhere, or it tested only the main menu.
    std::string path;
    for (const std::string& s : visited) path += s + "; ";
    EXPECT_GT(visited.size(), 3u) << "scenes visited: " << path;
    if (p.keepsAnswering) {
        EXPECT_NE(path.find("ae_Results"), std::string::npos) << "no quiz ended: " << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, WanderingChild,
                         testing::Values(Wander{"ControlsOnly", 1, 6000, 60, 0, 0},
                                         Wander{"ControlsAndAnywhere", 2, 6000, 30, 30, 0},
                                         Wander{"WithEscapes", 3, 6000, 30, 20, 5},
                                         Wander{"FastTapper", 4, 4000, 90, 10, 0},
                                         Wander{"KeepsAnswering", 5, 8000, 40, 10, 1, true}),
                         [](const testing::TestParamInfo<Wander>& info) {
                             return std::string(info.param.what);
                         });
