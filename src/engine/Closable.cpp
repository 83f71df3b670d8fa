#include "engine/Closable.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

bool Closable::canClose() const {
    if (!closeControl) return true;
    const Button* b = closeControl.get();
    return b && b->interactable && b->gameObject().activeInHierarchy();
}

bool Closable::close() {
    if (!canClose()) return false;
    if (Button* b = closeControl.get()) b->click();
    else gameObject().setActive(false);
    return true;
}

void Closable::describe(Describer& d) { d.field("closeControl", closeControl); }

namespace {

int canvasOrder(const GameObject& object) {
    int order = 0;
    for (const GameObject* o = &object; o; o = o->parent())
        if (const Canvas* c = o->getComponent<Canvas>()) order = c->sortOrder;
    return order;
}

}  // namespace

GameObject* topClosable(World& world, std::string_view alsoTag) {
    std::vector<GameObject*> open;
    world.forEachObject(
        [&](GameObject& o) {
            if (o.markedForDestroy()) return;
            if (o.getComponent<Closable>() || (!alsoTag.empty() && o.tag == alsoTag))
                open.push_back(&o);
        },
        false);
    // Drawn last is on top: a higher canvas order, then later in the hierarchy.
    std::stable_sort(open.begin(), open.end(), [](GameObject* a, GameObject* b) {
        return canvasOrder(*a) < canvasOrder(*b);
    });
    return open.empty() ? nullptr : open.back();
}

bool closeObject(GameObject& object) {
    if (Closable* c = object.getComponent<Closable>()) return c->close();
    object.setActive(false);
    return true;
}

}  // namespace engine
