#include "engine/Ui.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

GameObject& createElement(World& world, GameObject& parent, std::string name, Vec2 at, Vec2 size) {
    GameObject& o = world.createObject(std::move(name), &parent);
    o.transform.localPosition = {at.x, at.y, 0};
    o.addComponent<RectTransform>().size = size;
    return o;
}

void Button::click() {
    // A bound call may change this list (a scene rebinding a control).
    const std::vector<BoundCall> calls = onClick;
    for (const BoundCall& call : calls) {
        if (Component* target = call.target.get()) call.run(*target, call.arg);
    }
}

void show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->setActive(shown);
}

void setText(const Ref<Text>& label, std::string_view text) {
    if (Text* t = label.get(); t && t->text != text) t->text = std::string(text);
}

}  // namespace engine
