#pragma once

#include <string>
#include <vector>

#include "engine/Ui.h"
#include "engine/World.h"

class starAchievementManager;
class stickerManager;

namespace scenes {

// The main menu's sticker book: its button on the menu, the fifteen pages,
// the shop's tray with the day's stickers, the refill timer, the page dots
// and arrows, the sticker templates and the components that run it all.
struct StickerBook {
    struct Item {
        engine::Button* control;
        int price;
        std::string design;
    };
    stickerManager* manager;
    engine::Button* openButton;
    // The pages, shown while the book is open.
    engine::GameObject* pages;
    std::vector<Item> items;
};

// Builds it on the canvas, hidden but for its button. Build it before the
// panels that must open over it (the not-enough-stars panel).
StickerBook addStickerBook(engine::World& world, engine::GameObject& canvas,
                           engine::GameObject& menuBackdrop);

// Each shop item pays its price to the star counter and then buys its sticker.
void bindStickerShop(const StickerBook& book, starAchievementManager& stars);

// The price in stars of a design.
int stickerPrice(int design);

}  // namespace scenes
