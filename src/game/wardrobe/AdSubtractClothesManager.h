#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "game/wardrobe/DressedFigures.h"

// The quiz's monsters in the clothes chosen in the wardrobe, dressed as soon
// as they are made. Two packs of three stand by the quiz; on the first frame
// one monster of each pack, drawn at random, shows.
class AdSubtractClothesManager final : public engine::Behaviour<AdSubtractClothesManager> {
public:
    static constexpr const char* kClassName = "AdSubtractClothesManager";

    DressedFigures figures{"current", {1, 0, 5, 3, 4, 2}};
    std::array<engine::Ref<engine::GameObject>, 3> MonstersPackOne;
    std::array<engine::Ref<engine::GameObject>, 3> MonstersPackTwo;

    void onCreate() override;
    void onFirstFrame() override;
    void describe(engine::Describer& d) override;
};
