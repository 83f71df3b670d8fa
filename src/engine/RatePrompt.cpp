#include "engine/RatePrompt.h"

#include "engine/World.h"

namespace engine {

void NoRatePrompt::requestShow(World& world) {
    world.log().write("rate prompt requested: none in this build");
}

void RatePrompt::openNow(World& world) {
    world.log().write("rate prompt asked for: none in this build");
}

}  // namespace engine
