#pragma once

#include "engine/Component.h"
#include "game/wardrobe/DressedFigures.h"

// The monsters of the quiz-length screen (the pickle, the bat and the octo) in
// the clothes chosen in the wardrobe, put on once, on the first frame.
class difficultyClothesManager final : public engine::Behaviour<difficultyClothesManager> {
public:
    static constexpr const char* kClassName = "difficultyClothesManager";

    DressedFigures figures{"current", {1, 0, 5}};

    void onFirstFrame() override;
    void describe(engine::Describer& d) override;
};
