#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/GameWorld.h"

// Plays the main menu's sticker book through the driver's commands.
namespace sticker_play {

using Stored = std::vector<std::pair<std::string, engine::StoredValue>>;

// A game on 2 January 2024 at 9 o'clock, its store holding `stored`.
inline testing_support::GameWorld::Options onTheSecond(Stored stored = {}) {
    testing_support::GameWorld::Options o;
    o.start = {2024, 1, 2, 9, 0, 0, 2};
    o.stored = std::move(stored);
    return o;
}

// The same with stars to spend.
inline testing_support::GameWorld::Options withStars(Stored stored = {}) {
    stored.push_back({"StarAward", 1000});
    return onTheSecond(std::move(stored));
}

inline void openBook(testing_support::GameWorld& game) {
    game.run("frames 2");
    game.run("press stickerManager.stickerBookButton");
    game.run("frames 1");
}

// The designs whose shop items are shown, in the tray's order.
inline std::vector<std::string> offer(testing_support::GameWorld& game) {
    std::vector<std::string> shown;
    for (int k = 0; k < 8; ++k) {
        const std::string slot = "stickerManager.shopSlots[" + std::to_string(k) + "]";
        const std::string item = game.say("name " + slot + "/0");
        if (item.rfind("ok ShopItem", 0) == 0) shown.push_back(item.substr(11));
    }
    return shown;
}

inline std::string placed(int k) { return "tag:stickers[" + std::to_string(k) + "]"; }

// The design on the tray that costs `price`, or "".
inline std::string designCosting(testing_support::GameWorld& game, int price) {
    for (int k = 0; k < 8; ++k) {
        const std::string slot = "stickerManager.shopSlots[" + std::to_string(k) + "]";
        const std::string item = game.say("name " + slot + "/0");
        if (item.rfind("ok ShopItem", 0) != 0) continue;
        if (game.value("text stickerManager.shopPrices[" + std::to_string(k) + "]") ==
            std::to_string(price))
            return item.substr(11);
    }
    return {};
}

}  // namespace sticker_play
