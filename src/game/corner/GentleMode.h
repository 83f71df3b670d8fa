#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "game/services/GrownUpCheck.h"

// Gentle mode for the youngest and calm motion: the two switches a grown-up
// turns on behind the grown-ups' check, and the little-sums range tile; what
// they mean for the quiz is in game/common/Settings.h. Every scene holds one,
// which makes the scene's animations calm when calm motion is on. The scene
// supplies every object.
class GentleMode final : public engine::Behaviour<GentleMode> {
public:
    static constexpr const char* kClassName = "GentleMode";

    // The grown-ups' panel with the two switches, and the tick and cross on each.
    engine::Ref<engine::GameObject> grownUpsPanel;
    std::array<engine::Ref<engine::GameObject>, 2> gentleMarks;  // on, off
    std::array<engine::Ref<engine::GameObject>, 2> calmMarks;    // on, off
    // The difficulty scene's little-sums tile and its chosen tick, shown in gentle mode only.
    engine::Ref<engine::GameObject> littleSumsTile;
    engine::Ref<engine::GameObject> littleSumsMark;
    std::array<engine::Ref<engine::GameObject>, 5> rangeMarks;
    game::GrownUpCheckLook checkLook;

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
