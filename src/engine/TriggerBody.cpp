#include "engine/TriggerBody.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

void reportTriggerContacts(const std::vector<Component*>& components) {
    struct Body {
        GameObject* object;
        float x, y, hx, hy;
    };
    std::vector<Body> bodies;
    for (Component* c : components) {
        if (c->typeId() != typeIdOf<TriggerBody>()) continue;
        GameObject& o = c->gameObject();
        if (!o.activeInHierarchy() || o.markedForDestroy()) continue;
        auto* tb = static_cast<TriggerBody*>(c);
        const Affine m = o.worldMatrix();
        const Vec3 centre = m.apply({tb->offset.x, tb->offset.y, 0});
        bodies.push_back({&o, centre.x, centre.y, std::fabs(tb->size.x * m.scale.x) / 2,
                          std::fabs(tb->size.y * m.scale.y) / 2});
    }
    auto report = [](GameObject* self, GameObject* other) {
        std::vector<Component*> list;
        for (auto& c : self->components())
            if (c->firstFrameDone()) list.push_back(c.get());
        for (Component* c : list) c->onTrigger(*other);
    };
    for (std::size_t i = 0; i < bodies.size(); ++i)
        for (std::size_t j = i + 1; j < bodies.size(); ++j) {
            const Body& a = bodies[i];
            const Body& b = bodies[j];
            if (a.object == b.object) continue;
            if (std::fabs(a.x - b.x) < a.hx + b.hx && std::fabs(a.y - b.y) < a.hy + b.hy) {
                report(a.object, b.object);
                report(b.object, a.object);
            }
        }
}

}  // namespace engine
