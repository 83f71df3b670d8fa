#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// How a scene is made: a function that creates its objects in the world.
using SceneBuilder = std::function<void(World&)>;

struct SceneEntry {
    std::string name;
    SceneBuilder build;
};

// The build list: scenes by position (the build index) and by name.
class SceneList final {
public:
    void add(std::string name, SceneBuilder build) {
        scenes_.push_back({std::move(name), std::move(build)});
    }
    int size() const { return static_cast<int>(scenes_.size()); }
    const SceneEntry* at(int index) const {
        return index >= 0 && index < size() ? &scenes_[static_cast<std::size_t>(index)] : nullptr;
    }
    std::optional<int> indexOf(std::string_view name) const {
        for (std::size_t i = 0; i < scenes_.size(); ++i)
            if (scenes_[i].name == name) return static_cast<int>(i);
        return std::nullopt;
    }

private:
    std::vector<SceneEntry> scenes_;
};

}  // namespace engine
