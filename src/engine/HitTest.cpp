#include "engine/HitTest.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Ui.h"
#include "engine/World.h"

namespace engine {

namespace {

GameObject* hitTestCanvas(GameObject& node, Vec2 p) {
    if (!node.activeInHierarchy() || node.markedForDestroy()) return nullptr;
    if (CanvasGroup* g = node.getComponent<CanvasGroup>(); g && !g->blocksPointer) return nullptr;
    const auto& kids = node.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (GameObject* h = hitTestCanvas(**it, p)) return h;
    Image* img = node.getComponent<Image>();
    RectTransform* rt = node.getComponent<RectTransform>();
    if (img && img->catchesPointer && rt) {
        const Vec3 local = node.worldMatrix().applyInverse({p.x, p.y, 0});
        if (std::fabs(local.x) <= rt->size.x / 2 && std::fabs(local.y) <= rt->size.y / 2)
            return &node;
    }
    return nullptr;
}

}  // namespace

GameObject* hitTest(const World& world, Vec2 screenPoint) {
    const Vec2 p = world.screenToCanvas(screenPoint);
    std::vector<GameObject*> canvases;
    for (const auto* roots : {&world.sceneRoots(), &world.keptRoots()})
        for (GameObject* r : *roots)
            if (r->getComponent<Canvas>()) canvases.push_back(r);
    // Drawn last is hit first: higher sort order, then later in the hierarchy.
    std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
        return a->getComponent<Canvas>()->sortOrder < b->getComponent<Canvas>()->sortOrder;
    });
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (GameObject* h = hitTestCanvas(**it, p)) return h;
    return nullptr;
}

Button* buttonFor(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent()) {
        if (Button* b = o->getComponent<Button>()) {
            if (!b->interactable) return nullptr;
            for (GameObject* g = o; g; g = g->parent())
                if (CanvasGroup* cg = g->getComponent<CanvasGroup>(); cg && !cg->interactable)
                    return nullptr;
            return b;
        }
    }
    return nullptr;
}

}  // namespace engine
