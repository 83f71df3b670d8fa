#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine {

// A picture drawn in the world (not on the canvas), through the camera.
class SpriteRenderer final : public Behaviour<SpriteRenderer> {
public:
    static constexpr const char* kClassName = "SpriteRenderer";
    Sprite sprite;
    Color color;
    Vec2 size{1, 1};
    int order = 0;
};

}  // namespace engine
