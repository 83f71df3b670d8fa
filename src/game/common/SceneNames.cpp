#include "game/common/SceneNames.h"

#include "engine/World.h"

namespace sceneNames {

std::optional<std::string_view> stepFrom(std::string_view name, int by) {
    const long long count = static_cast<long long>(kBuildOrder.size());
    for (long long i = 0; i < count; ++i) {
        if (kBuildOrder[static_cast<std::size_t>(i)] != name) continue;
        const long long to = i + by;
        if (to < 0 || to >= count) return std::nullopt;
        return kBuildOrder[static_cast<std::size_t>(to)];
    }
    return std::nullopt;
}

void loadStep(engine::World& world, int by) {
    if (const auto to = stepFrom(world.sceneName(), by)) {
        world.loadScene(*to);
        return;
    }
    world.log().write((by < 0 ? "no scene before " : "no scene after ") + world.sceneName() +
                      " in the build order");
}

}  // namespace sceneNames
