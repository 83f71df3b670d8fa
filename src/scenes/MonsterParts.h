#pragma once

#include <initializer_list>
#include <string>

#include "engine/Math.h"
#include "engine/World.h"

class DressedFigures;
class MonsterIdle;

namespace scenes {

namespace art {
// "monsters/bat_head_3.svg": monster 0 to 5, part 0 (head) to 2 (feet), look 0 to 6.
std::string monsterPart(int monster, int part, int look);
// "monsters/bat_button_on.svg": the look of a monster's selection button.
std::string monsterButton(int monster, bool chosen);
std::string monsters(std::string_view name);  // "monsters/NAME.svg"
}  // namespace art

// A monster's figure is 300 x 480 units at scale 1: its head, body and feet
// images one above the other, feet drawn first.
inline constexpr engine::Vec2 kFigureSize{300, 480};

// Where a dressed monster stands, and how big it is drawn.
struct MonsterSpot {
    int monster;
    engine::Vec2 at;
    float scale;
};

// A monster's figure under `parent`, its three part images given to `table`
// with the wardrobe's 21 sprites of that monster. It hops when it is dressed
// (the animation trigger "dressed"); given `idle`, it also blinks and hops
// now and then with the others there.
engine::GameObject& dressedFigure(engine::World& world, engine::GameObject& parent,
                                  DressedFigures& table, MonsterSpot spot,
                                  MonsterIdle* idle = nullptr);

// The blinks and hops of a scene's standing monsters.
MonsterIdle& addMonsterIdle(engine::World& world);

// The figures of several monsters on the canvas, each in its own place, with
// their blinks and hops.
void addDressedMonsters(engine::World& world, engine::GameObject& canvas, DressedFigures& table,
                        std::initializer_list<MonsterSpot> spots);

}  // namespace scenes
