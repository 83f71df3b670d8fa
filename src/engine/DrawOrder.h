#pragma once

#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

// The order things are drawn in: the world's cameras and sprites, then the canvases.
// The draw list (DrawList.h) follows it, and the hit test takes canvases the other way.
namespace drawOrder {

// How a held button looks: a little smaller (and, drawn, a little darker).
constexpr float kPressedScale = 0.94f;
constexpr float kPressedShade = 0.82f;

// The object's transform as drawn: animation tweens and the pressed look move the
// picture only, never the object.
Transform drawnTransform(const GameObject& object);

struct WorldSprite {
    const GameObject* object;
    Affine matrix;
    int order;
};
// The active cameras in hierarchy order, and the sprites of the world (everything
// outside the canvases) by their order, then hierarchy order.
void collectWorld(const World& world, std::vector<const GameObject*>& cameras,
                  std::vector<WorldSprite>& sprites);
// The active canvases' roots by sort order, then hierarchy order.
std::vector<const GameObject*> canvases(const World& world);

// Whole screen pixels, y downwards; w or h 0 when empty.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};
// The 16:10 area in the middle of the screen the canvases are drawn in.
PixelRect canvasArea(const World& world);
// A camera's viewport on the screen in pixels, y downwards, and the whole pixels of it
// the picture keeps to: those inside `canvasArea`, even when the viewport was fitted to
// an older window shape.
struct CameraView {
    float x = 0, y = 0, w = 0, h = 0;
    PixelRect area;
};
CameraView cameraView(const World& world, const Camera& camera, const PixelRect& canvasArea);

}  // namespace drawOrder

}  // namespace engine
