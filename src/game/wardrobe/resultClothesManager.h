#pragma once

#include "engine/Component.h"
#include "game/wardrobe/DressedFigures.h"

// The two monsters that cheer on the results screen (the monsterInc and the
// octo) in the clothes chosen in the wardrobe, put on once, on the first frame.
class resultClothesManager final : public engine::Behaviour<resultClothesManager> {
public:
    static constexpr const char* kClassName = "resultClothesManager";

    DressedFigures figures{"current", {4, 5}};

    void onFirstFrame() override;
    void describe(engine::Describer& d) override;
};
