#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "game/wardrobe/MonsterTable.h"

namespace engine {
class World;
}

// The monsters one component dresses: for each, the three part images of its
// figure (head, body, feet) and its three option sprite arrays, which the
// scene fills with the wardrobe's own sprites. The fields are named as the
// monster table names them: the figure `prefix` + monster ("mainGameBat",
// "currentOcto"), the arrays "optionHeadBat" ... "optionFeetOcto".
class DressedFigures final {
public:
    using Figure = std::array<engine::Ref<engine::GameObject>, wardrobe::kParts>;

    // `order` lists the monsters dressed, in the order they are dressed.
    DressedFigures(std::string_view prefix, std::initializer_list<int> order);

    Figure& figure(int monster);
    wardrobe::OptionSprites& options(int monster, int part);
    const std::vector<int>& order() const { return order_; }

    // Each monster of the order wears its stored looks.
    void dressAll(engine::World& world);
    // One monster's figure wears its stored looks; a number outside the
    // table, or a monster this holds no figure of, changes nothing.
    void dress(engine::World& world, int monster);

    void describe(engine::Describer& d);

private:
    std::string prefix_;
    std::vector<int> order_;
    std::array<Figure, wardrobe::kMonsters> figures_{};
    std::array<std::array<wardrobe::OptionSprites, wardrobe::kParts>, wardrobe::kMonsters>
        options_{};
};

// Shows a sprite on an image object; an empty reference or an object with no
// image changes nothing.
void showSprite(const engine::Ref<engine::GameObject>& image, const engine::Sprite& sprite);
