#include "game/Registry.h"

namespace game {

void registerStatics(engine::World&) {}

}  // namespace game
