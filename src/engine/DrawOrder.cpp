/*
 * Turns the world's object tree into flat, ordered lists to draw, and works out the screen areas
 * they are drawn in. `collectWorld` walks the scene roots and then the kept roots, passing
 * matrices down and gathering cameras and sprites; `canvases` picks out the root objects that the
 * walk leaves aside. `canvasArea` gives the centred rectangle, which `cameraView` takes as the
 * limit for a camera's pixels. The lists hold plain pointers into the world, so they must not
 * outlive its objects.
 */
#include "engine/DrawOrder.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"

namespace engine::drawOrder {

// Works on a copy, so the object's own transform stays as it was. The pressed factor multiplies
// whatever scale the animation left: 2 becomes 1.88 while the button is held.
Transform drawnTransform(const GameObject& o) {
    Transform t = o.transform;
    if (const auto* anim = o.getComponent<Animator>()) {
        t.localPosition.x += anim->offset().x;
        t.localPosition.y += anim->offset().y;
        t.localScale.x *= anim->scale();
        t.localScale.y *= anim->scale();
        t.localRotation += anim->rotation();
    }
    if (const auto* button = o.getComponent<Button>(); button && button->pressed) {
        t.localScale.x *= kPressedScale;
        t.localScale.y *= kPressedScale;
    }
    return t;
}

namespace {

void collect(const GameObject& node, const Affine& parent, bool root,
             std::vector<const GameObject*>& cameras, std::vector<WorldSprite>& sprites) {
    // Returning here drops the children too, so a hidden parent hides its whole subtree.
    if (!node.activeInHierarchy() || node.markedForDestroy()) return;
    // Only a root is tested for a canvas; `canvases` looks at roots alone in the same way.
    if (root && node.getComponent<Canvas>()) return;
    const Affine local = Affine::of(drawnTransform(node));
    // A root ignores `parent`, so the empty matrix passed in by `collectWorld` has no effect.
    const Affine m = root ? local : parent.then(local);
    if (node.getComponent<Camera>()) cameras.push_back(&node);
    if (const auto* sr = node.getComponent<SpriteRenderer>())
        sprites.push_back({&node, m, sr->order});
    for (const GameObject* child : node.children()) collect(*child, m, false, cameras, sprites);
}

}  // namespace

void collectWorld(const World& world, std::vector<const GameObject*>& cameras,
                  std::vector<WorldSprite>& sprites) {
    for (const auto* roots : {&world.sceneRoots(), &world.keptRoots()})
        for (const GameObject* r : *roots) collect(*r, {}, true, cameras, sprites);
    // The sort must be stable: sprites of equal order keep the sequence of the walk, parents
    // before children.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const WorldSprite& a, const WorldSprite& b) { return a.order < b.order; });
}

std::vector<const GameObject*> canvases(const World& world) {
    std::vector<const GameObject*> out;
    for (const auto* roots : {&world.sceneRoots(), &world.keptRoots()})
        for (const GameObject* r : *roots)
            if (r->getComponent<Canvas>() && r->activeInHierarchy() && !r->markedForDestroy())
                out.push_back(r);
    std::stable_sort(out.begin(), out.end(), [](const GameObject* a, const GameObject* b) {
        // Safe to dereference, because the loop above let in only objects with a canvas.
        return a->getComponent<Canvas>()->sortOrder < b->getComponent<Canvas>()->sortOrder;
    });
    return out;
}

PixelRect canvasArea(const World& world) {
    const float width = static_cast<float>(world.screenWidth());
    const float height = static_cast<float>(world.screenHeight());
    const float cw = Canvas::kDesignWidth * world.canvasScale();
    const float ch = Canvas::kDesignHeight * world.canvasScale();
    // Half of the leftover space goes on each side: a width of 1000 with `cw` at 800 gives x =
    // 100.
    return {static_cast<int>(std::lround((width - cw) / 2)),
            static_cast<int>(std::lround((height - ch) / 2)), static_cast<int>(std::lround(cw)),
            static_cast<int>(std::lround(ch))};
}

CameraView cameraView(const World& world, const Camera& camera, const PixelRect& canvasArea) {
    const float width = static_cast<float>(world.screenWidth());
    const float height = static_cast<float>(world.screenHeight());
    const ViewRect& r = camera.rect;
    CameraView view{
        r.x * width, (1 - r.y - r.height) * height, r.width * width, r.height * height, {}};
    const int x = static_cast<int>(std::lround(view.x));
    const int y = static_cast<int>(std::lround(view.y));
    const int w = static_cast<int>(std::lround(view.w));
    const int h = static_cast<int>(std::lround(view.h));
    // The viewport is still returned; only `area` stays empty, as it does when the two rectangles
    // don't overlap.
    if (w <= 0 || h <= 0 || canvasArea.w <= 0 || canvasArea.h <= 0) return view;
    const int x0 = std::max(x, canvasArea.x), y0 = std::max(y, canvasArea.y);
    const int x1 = std::min(x + w, canvasArea.x + canvasArea.w);
    const int y1 = std::min(y + h, canvasArea.y + canvasArea.h);
    if (x1 > x0 && y1 > y0) view.area = {x0, y0, x1 - x0, y1 - y0};
    return view;
}

}  // namespace engine::drawOrder
