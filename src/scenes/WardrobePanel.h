#pragma once

#include "engine/World.h"

class LevelManager;
class clothesManager;

namespace scenes {

// The wardrobe of the main menu. First its component and the six dressed
// monsters standing on the menu, which open the wardrobe panel when tapped.
clothesManager& addWardrobe(engine::World& world, engine::GameObject& canvas);
// Then, above the menu's controls, the panel with the six monster buttons,
// the large monster, the 18 clothes buttons and the six ad-offer buttons, and
// its page of news, which shows how to dress a monster.
void addWardrobePanel(engine::World& world, engine::GameObject& canvas, clothesManager& clothes,
                      LevelManager& levels);

}  // namespace scenes
