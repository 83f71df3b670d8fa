#pragma once

#include "engine/Math.h"

namespace engine {

class Button;
class GameObject;
class World;

// The topmost object that catches the pointer at a screen point, or nullptr:
// canvases with a higher sort order first, then the later in the hierarchy;
// within a canvas the last child first. An image catches the pointer unless
// told not to; a group that does not block the pointer hides its subtree.
GameObject* hitTest(const World& world, Vec2 screenPoint);

// The button a tap on this object reaches: its own or its nearest parent's;
// nullptr when that button, or a group above it, is not interactable.
Button* buttonFor(GameObject* hit);

}  // namespace engine
