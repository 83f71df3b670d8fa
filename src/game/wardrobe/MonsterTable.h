#pragma once

#include <array>
#include <string_view>

#include "engine/Sprite.h"

namespace engine {
class World;
}

// The six monsters of the wardrobe, by the index every dressing component
// uses: 0 bat, 1 pickle, 2 yellow, 3 skinny, 4 monsterInc, 5 octo. Each has a
// head, a body and feet (parts 0, 1, 2), and each part seven looks: element 0
// is the monster's own look, elements 1 to 6 the clothes of the option
// buttons. The part value kept in the store picks the element.
namespace wardrobe {

inline constexpr int kMonsters = 6;
inline constexpr int kParts = 3;
inline constexpr int kLooks = 7;
inline constexpr int kOptions = 6;

using OptionSprites = std::array<engine::Sprite, kLooks>;

// The monster's name as the option arrays end in it: "Bat" ... "Octo".
inline constexpr std::array<std::string_view, kMonsters> kMonsterSuffix = {
    "Bat", "Pickle", "Yellow", "Skinny", "MonsterInc", "Octo"};
inline constexpr std::array<std::string_view, kParts> kPartName = {"Head", "Body", "Feet"};

// Whether a number names a monster of the table.
constexpr bool isMonster(int m) { return m >= 0 && m < kMonsters; }

// The look a part wears, from its store key. Only a damaged store holds a
// value outside 0 to 6 (or one that is no integer); it is drawn as the
// monster's own look, element 0, with a line in the log, and never indexes
// past the option array.
int storedLook(engine::World& world, int monster, int part);

}  // namespace wardrobe
