#include "engine/Describe.h"

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

namespace detail {
GameObject* objectOf(GameObject* o) { return o; }
GameObject* objectOf(Component* c) { return &c->gameObject(); }
std::string nameOf(GameObject* o) { return o ? o->name : std::string("none"); }
}  // namespace detail

const Operation* Describer::findOperation(std::string_view name) const {
    for (const Operation& op : ops_)
        if (op.name == name) return &op;
    return nullptr;
}

const FieldAccess* Describer::findField(std::string_view name) const {
    for (const auto& [n, access] : fields_)
        if (n == name) return &access;
    return nullptr;
}

}  // namespace engine
