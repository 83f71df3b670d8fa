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

std::optional<Operation> findOperation(Component& component, std::string_view name) {
    Describer d(component, Describer::Mode::FindOperation, name);
    component.describe(d);
    const Operation* op = d.findOperation(name);
    return op ? std::optional<Operation>(*op) : std::nullopt;
}

std::optional<FieldAccess> findField(Component& component, std::string_view name) {
    Describer d(component, Describer::Mode::FindField, name);
    component.describe(d);
    const FieldAccess* f = d.findField(name);
    return f ? std::optional<FieldAccess>(*f) : std::nullopt;
}

std::optional<FieldAccess> findField(const std::function<void(Describer&)>& describeStatics,
                                     std::string_view name) {
    Describer d(Describer::Mode::FindField, name);
    describeStatics(d);
    const FieldAccess* f = d.findField(name);
    return f ? std::optional<FieldAccess>(*f) : std::nullopt;
}

bool argumentFits(ArgKind kind, const CallArg& arg) {
    switch (kind) {
        case ArgKind::None:
            return std::holds_alternative<std::monostate>(arg);
        case ArgKind::Int:
            return std::holds_alternative<int>(arg);
        case ArgKind::String:
            return std::holds_alternative<std::string>(arg);
    }
    return false;
}

}  // namespace engine
