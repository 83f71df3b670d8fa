/*
 * Defines the node of the scene tree, which owns its components but only points to its parent,
 * children and world. Transforms are stored relative to the parent, and world values are computed
 * by climbing the chain on request. The active state is split into the object's own switch and a
 * cached result that also covers its ancestors. Component lookups are templates that compare type
 * ids, so their bodies follow at the end, after the component header.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ObjectId.h"
#include "engine/Transform.h"
#include "engine/TypeId.h"

namespace engine {

class World;
class Component;

// An object of a scene: a name, a tag, an active flag, a place in the
// hierarchy, a transform and the components that give it behaviour.
class GameObject final {
public:
    GameObject(World& world, ObjectId id, std::string name);
    ~GameObject();
    // Not copyable: other objects hold its address as parent or child, and its components point
    // back to it.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;
    Transform transform;

    ObjectId id() const { return id_; }
    World* world() const { return world_; }

    // The object's own switch; it can be true while a hidden parent keeps `activeInHierarchy`
    // false.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* child(int index) const;
    // The first direct child with this name.
    GameObject* findChild(std::string_view childName) const;
    // Moves the object under another parent (nullptr: a root of its scene).
    void setParent(GameObject* newParent, bool keepWorldTransform = true);
    // Position among the parent's children, or among the roots if there is no parent.
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();

    // Recomputed on each call by walking up to the root, so keep the result when several values
    // are needed.
    Affine worldMatrix() const;
    Vec3 worldPosition() const { return worldMatrix().t; }
    void setWorldPosition(Vec3 p);
    Vec3 worldScale() const { return worldMatrix().scale; }

    template <class T>
    T& addComponent();
    // Adds a copy of another component (object templates).
    Component& addClonedComponent(const Component& original);

    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    Component* getComponent(std::string_view className) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool markedForDestroy() const { return markedForDestroy_; }
    bool keptAcrossLoads() const { return kept_; }

private:
    friend class World;
    // Takes ownership of the component and registers it with the world.
    Component& attach(std::unique_ptr<Component> c, TypeId type, const char* className);
    void updateActiveInHierarchy(bool parentActive);

    World* world_;
    ObjectId id_;
    bool activeSelf_ = true;
    // Cached as the parent's flag and `activeSelf_` together; a root counts its parent as active.
    // Change it through `updateActiveInHierarchy`, or the subtree falls out of step.
    bool activeInHierarchy_ = true;
    bool markedForDestroy_ = false;
    // Tells which root list holds the object while it has no parent; cleared when it gets one.
    bool kept_ = false;
    GameObject* parent_ = nullptr;
    // Not owned. The order matters: later siblings are tested first for pointer hits.
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/Component.h"

namespace engine {

template <class T>
T& GameObject::addComponent() {
    auto c = std::make_unique<T>();
    return static_cast<T&>(attach(std::move(c), typeIdOf<T>(), T::kClassName));
}

// Matches the exact type only: asking for a base class does not find a component of a derived one.
template <class T>
T* GameObject::getComponent() const {
    for (auto& c : components_)
        if (c->typeId() == typeIdOf<T>()) return static_cast<T*>(c.get());
    return nullptr;
}

// Searches depth first, the object itself before its children, and skips inactive branches unless
// asked not to.
template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* c = getComponent<T>()) return c;
    for (GameObject* ch : children_)
        if (T* c = ch->getComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
}

// Starts at the object itself and pays no heed to active flags.
template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* c = o->getComponent<T>()) return c;
    return nullptr;
}

}  // namespace engine
