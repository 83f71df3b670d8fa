#include "game/wardrobe/MonsterTable.h"

#include "engine/Format.h"
#include "engine/World.h"
#include "game/common/StoreKeys.h"

namespace wardrobe {

int storedLook(engine::World& world, int monster, int part) {
    const std::string key = keys::monsterPart(monster, part);
    if (key.empty()) return 0;
    const std::optional<engine::StoredValue> stored = world.store().read(key);
    if (!stored) return 0;
    if (const std::int32_t* v = std::get_if<std::int32_t>(&*stored); v && *v >= 0 && *v < kLooks)
        return *v;
    world.log().write("clothes: " + key +
                      " holds no look of 0 to 6; the monster's own look is shown");
    return 0;
}

}  // namespace wardrobe
