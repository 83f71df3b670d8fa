/*
 * Keeps the object tree consistent: sibling lists, parent links, active flags and component
 * ownership. An object without a parent sits in one of two root lists of the world, chosen by
 * `kept_`, so code that looks for its siblings has to pick the right list first. `setActive` and
 * `setParent` both finish in `updateActiveInHierarchy`, which refreshes the cached flags below the
 * object and tells the world what has just become active. `attach` is the one path by which
 * components are added here.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

GameObject::GameObject(World& world, ObjectId id, std::string objectName)
    : name(std::move(objectName)), world_(&world), id_(id) {}

GameObject::~GameObject() = default;

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

GameObject* GameObject::findChild(std::string_view childName) const {
    for (GameObject* c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Walks the subtree with two stacks kept in step, one of objects and one of their parents' flags,
// so deep trees need no recursion.
void GameObject::updateActiveInHierarchy(bool parentActive) {
    // Flags first, for the whole subtree; then the creation steps, parents first,
    // so that a component starting up sees the final state of its children.
    std::vector<GameObject*> shown;
    std::vector<GameObject*> stack{this};
    std::vector<bool> parentFlags{parentActive};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        bool pa = parentFlags.back();
        stack.pop_back();
        parentFlags.pop_back();
        const bool now = pa && o->activeSelf_;
        // An unchanged flag means nothing below can change either, as a child's flag depends only
        // on this one and its own `activeSelf_`. The subtree is skipped and its objects are not
        // announced again.
        if (now == o->activeInHierarchy_) continue;
        o->activeInHierarchy_ = now;
        if (now) shown.push_back(o);
        // Pushed in reverse so that the first child is popped first and `shown` follows hierarchy
        // order.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) {
            stack.push_back(*it);
            parentFlags.push_back(now);
        }
    }
    // The flag is tested again because an earlier `onActivated` call may have hidden an object
    // later in the list.
    for (GameObject* o : shown)
        if (o->activeInHierarchy_) world_->onActivated(*o);
}

// Gives -1 if the object is not in the list it should belong to.
int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : (kept_ ? world_->keptRoots_ : world_->roots_);
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The index counts positions after the object has been taken out: moving A to 2 in A, B, C leaves
// B, C and gives B, C, A. Values out of range are clamped to the ends.
void GameObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : (kept_ ? world_->keptRoots_ : world_->roots_);
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

// The huge index is clamped to the end of the list.
void GameObject::setAsLastSibling() { setSiblingIndex(1 << 30); }

Affine GameObject::worldMatrix() const {
    Affine m = Affine::of(transform);
    for (const GameObject* p = parent_; p; p = p->parent_) m = Affine::of(p->transform).then(m);
    return m;
}

void GameObject::setWorldPosition(Vec3 p) {
    if (!parent_) {
        transform.localPosition = p;
        return;
    }
    transform.localPosition = parent_->worldMatrix().applyInverse(p);
}

void GameObject::setParent(GameObject* newParent, bool keepWorldTransform) {
    if (newParent == parent_ || newParent == this) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Must be read before the links change, since it is computed through the old parent.
    const Affine before = worldMatrix();
    // Chosen while `parent_` and `kept_` still describe the old place; both may change below.
    auto& oldList = parent_ ? parent_->children_ : (kept_ ? world_->keptRoots_ : world_->roots_);
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
        kept_ = false;
    } else {
        // A new root joins the scene's list, not the kept one.
        world_->roots_.push_back(this);
    }
    if (keepWorldTransform) {
        if (newParent) {
            const Affine pm = newParent->worldMatrix();
            // Expresses the old world placement relative to the new parent: a world scale of 3
            // under a parent scaled by 2 becomes 1.5. An axis the parent scales to 0 can't be
            // divided out and gets 0.
            transform.localPosition = pm.applyInverse(before.t);
            transform.localRotation = before.rotation - pm.rotation;
            transform.localScale = {pm.scale.x != 0 ? before.scale.x / pm.scale.x : 0,
                                    pm.scale.y != 0 ? before.scale.y / pm.scale.y : 0,
                                    pm.scale.z != 0 ? before.scale.z / pm.scale.z : 0};
        } else {
            transform.localPosition = before.t;
            transform.localRotation = before.rotation;
            transform.localScale = before.scale;
        }
    }
    // Comes last, so that components woken by it find the links and the transform already settled.
    updateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

// The component gets its owner, type, name and serial before the world registers it. `ref` is
// taken before the move empties `c`, and it stays valid when `components_` grows because only the
// pointers are moved.
Component& GameObject::attach(std::unique_ptr<Component> c, TypeId type, const char* className) {
    c->object_ = this;
    c->typeId_ = type;
    c->className_ = className;
    c->serial_ = world_->nextSerial_++;
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_->registerComponent(ref);
    return ref;
}

Component& GameObject::addClonedComponent(const Component& original) {
    return attach(original.clone(), original.typeId(), original.className());
}

// Compares the text of the names and returns the first match in the order the components were
// added.
Component* GameObject::getComponent(std::string_view className) const {
    for (auto& c : components_)
        if (className == c->className()) return c.get();
    return nullptr;
}

}  // namespace engine
