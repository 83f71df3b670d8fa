#pragma once

#include "engine/Component.h"
#include "game/wardrobe/DressedFigures.h"

// The monsters of the add-or-take-away screen (the skinny, the yellow and the
// monsterInc) in the clothes chosen in the wardrobe, put on once, on the first frame.
class levelClothesManager final : public engine::Behaviour<levelClothesManager> {
public:
    static constexpr const char* kClassName = "levelClothesManager";

    DressedFigures figures{"current", {3, 2, 4}};

    void onFirstFrame() override;
    void describe(engine::Describer& d) override;
};
