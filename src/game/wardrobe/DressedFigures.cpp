#include "game/wardrobe/DressedFigures.h"

#include "engine/Ui.h"
#include "engine/World.h"

namespace {
std::size_t at(int i) { return static_cast<std::size_t>(i); }
}  // namespace

void showSprite(const engine::Ref<engine::GameObject>& image, const engine::Sprite& sprite) {
    if (engine::GameObject* o = image.get())
        if (engine::Image* img = o->getComponent<engine::Image>()) img->sprite = sprite;
}

DressedFigures::DressedFigures(std::string_view prefix, std::initializer_list<int> order)
    : prefix_(prefix) {
    for (int m : order)
        if (wardrobe::isMonster(m)) order_.push_back(m);
}

DressedFigures::Figure& DressedFigures::figure(int monster) {
    return figures_[at(wardrobe::isMonster(monster) ? monster : 0)];
}

wardrobe::OptionSprites& DressedFigures::options(int monster, int part) {
    const int m = wardrobe::isMonster(monster) ? monster : 0;
    const int p = part >= 0 && part < wardrobe::kParts ? part : 0;
    return options_[at(m)][at(p)];
}

void DressedFigures::dressAll(engine::World& world) {
    for (int m : order_) dress(world, m);
}

void DressedFigures::dress(engine::World& world, int monster) {
    if (!wardrobe::isMonster(monster)) return;
    for (int p = 0; p < wardrobe::kParts; ++p) {
        const engine::Ref<engine::GameObject>& image = figures_[at(monster)][at(p)];
        if (!image) continue;
        const int look = wardrobe::storedLook(world, monster, p);
        showSprite(image, options_[at(monster)][at(p)][at(look)]);
    }
}

void DressedFigures::describe(engine::Describer& d) {
    for (int m : order_) {
        const std::string monster(wardrobe::kMonsterSuffix[at(m)]);
        d.field(prefix_ + monster, figures_[at(m)]);
        for (int p = 0; p < wardrobe::kParts; ++p)
            d.field("option" + std::string(wardrobe::kPartName[at(p)]) + monster,
                    options_[at(m)][at(p)]);
    }
}
