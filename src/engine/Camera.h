#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// An orthographic camera onto the world: it shows 2 x orthographicSize world
// units of height through its viewport, a rectangle in fractions of the screen.
class Camera final : public Behaviour<Camera> {
public:
    static constexpr const char* kClassName = "Camera";
    float orthographicSize = 5;
    bool orthographic = true;
    ViewRect rect;
    Color background{0.53f, 0.81f, 0.98f, 1};

    // Width over height of the part of the screen the camera draws into.
    float aspect() const;
};

}  // namespace engine
