#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/GrownUpCheck.h"

namespace engine {
class World;
}

// Gentle mode for the youngest and calm motion: the two switches a grown-up
// turns on behind the grown-ups' check, what they mean for the quiz, and the
// little-sums range tile. Every scene holds one, which makes the scene's
// animations calm when calm motion is on. The scene supplies every object.
class GentleMode final : public engine::Behaviour<GentleMode> {
public:
    static constexpr const char* kClassName = "GentleMode";

    // How long a right answer stays on screen, how long the next sum is shown
    // before a tap counts, and how many wrong taps light the right tile.
    static constexpr float kRevealSeconds = 1.2f;
    static constexpr float kSettleSeconds = 0.3f;
    static constexpr int kWrongTapsBeforeGlow = 2;
    // Little sums: answers from 0 to 10, and operands up to 5 in the first quizzes.
    static constexpr int kLittleTop = 10;
    static constexpr int kFirstQuizzesTop = 5;
    static constexpr int kFirstQuizzes = 3;

    static bool isOn(engine::World& world);
    static bool isCalm(engine::World& world);
    // The quiz asks little sums: gentle mode is on and the little-sums tile is chosen.
    static bool littleSums(engine::World& world);

    // The grown-ups' panel with the two switches, and the tick and cross on each.
    engine::Ref<engine::GameObject> grownUpsPanel;
    std::array<engine::Ref<engine::GameObject>, 2> gentleMarks;  // on, off
    std::array<engine::Ref<engine::GameObject>, 2> calmMarks;    // on, off
    // The difficulty scene's little-sums tile and its chosen tick, shown in gentle mode only.
    engine::Ref<engine::GameObject> littleSumsTile;
    engine::Ref<engine::GameObject> littleSumsMark;
    std::array<engine::Ref<engine::GameObject>, 5> rangeMarks;
    engine::GrownUpCheckLook checkLook;

    void onFirstFrame() override;
    void describe(engine::Describer& d) override;

    // Opens the grown-ups' check; past it, the grown-ups' corner (the panel where the scene
    // has no corner).
    void openGrownUps();
    void switchGentle();
    void switchCalm();
    // Chooses the little-sums range and goes on to the quiz.
    void chooseLittleSums();

private:
    void showMarks();
    void calmAnimations();
};
