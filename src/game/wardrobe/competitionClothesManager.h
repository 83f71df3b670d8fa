#pragma once

#include "engine/Component.h"
#include "game/wardrobe/DressedFigures.h"

// The six monsters of the race in the clothes chosen in the wardrobe, put on
// by `setClothes` on the first frame.
class competitionClothesManager final : public engine::Behaviour<competitionClothesManager> {
public:
    static constexpr const char* kClassName = "competitionClothesManager";

    DressedFigures figures{"mainGame", {3, 1, 0, 4, 5, 2}};

    void onFirstFrame() override;
    void describe(engine::Describer& d) override;

    void setClothes();
};
