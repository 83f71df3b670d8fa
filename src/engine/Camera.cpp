#include "engine/Camera.h"

#include "engine/World.h"

namespace engine {

float Camera::aspect() const {
    const World& w = world();
    const float width = static_cast<float>(w.screenWidth()) * rect.width;
    const float height = static_cast<float>(w.screenHeight()) * rect.height;
    return height > 0 ? width / height : 1.0f;
}

}  // namespace engine
