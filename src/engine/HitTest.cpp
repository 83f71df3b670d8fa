/*
 * Finds the object under a screen point, and the button that should react to it. `hitTest`
 * converts the point to canvas units and tries the canvases from the front backwards; `buttonFor`
 * then climbs from the object hit to its nearest button.
 */
#include "engine/HitTest.h"

#include <cmath>
#include <vector>

#include "engine/DrawOrder.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace engine {

namespace {

const GameObject* hitTestCanvas(const GameObject& node, Vec2 p) {
    if (!node.activeInHierarchy() || node.markedForDestroy()) return nullptr;
    // A group that lets the pointer through takes its whole subtree out of the test.
    if (const CanvasGroup* g = node.getComponent<CanvasGroup>(); g && !g->blocksPointer)
        return nullptr;
    const auto& kids = node.children();
    // Children lie over their parent and later ones over earlier ones, so they are tried first, in
    // reverse.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (const GameObject* h = hitTestCanvas(**it, p)) return h;
    const Image* img = node.getComponent<Image>();
    const RectTransform* rt = node.getComponent<RectTransform>();
    if (img && img->catchesPointer && rt) {
        // Uses the real transform, not the drawn one, so a button that shrinks while pressed keeps
        // its full touch area. A width of 120 accepts local x from -60 to 60.
        const Vec3 local = node.worldMatrix().applyInverse({p.x, p.y, 0});
        if (std::fabs(local.x) <= rt->size.x / 2 && std::fabs(local.y) <= rt->size.y / 2)
            return &node;
    }
    return nullptr;
}

}  // namespace

GameObject* hitTest(const World& world, Vec2 screenPoint) {
    const Vec2 p = world.screenToCanvas(screenPoint);
    // Drawn last is hit first.
    const std::vector<const GameObject*> canvases = drawOrder::canvases(world);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        // The world's objects are the game's to change; the draw order only reads them.
        if (const GameObject* h = hitTestCanvas(**it, p)) return const_cast<GameObject*>(h);
    return nullptr;
}

Button* buttonFor(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        if (Button* b = o->getComponent<Button>()) {
            // A disabled button ends the search, so the tap does not pass to a button further up.
            if (!b->interactable) return nullptr;
            // Starts at the button's own object: one disabled group there or above is enough to
            // block it.
            for (GameObject* g = o; g; g = g->parent())
                if (CanvasGroup* cg = g->getComponent<CanvasGroup>(); cg && !cg->interactable)
                    return nullptr;
            return b;
        }
    }
    return nullptr;
}

}  // namespace engine
