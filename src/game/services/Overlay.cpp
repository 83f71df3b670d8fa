#include "game/services/Overlay.h"

namespace game::overlay {

engine::GameObject& root(engine::World& world, std::string name, int sortOrder) {
    engine::GameObject& o = world.createObject(std::move(name));
    o.addComponent<engine::Canvas>().sortOrder = sortOrder;
    o.addComponent<engine::RectTransform>().size = {engine::Canvas::kDesignWidth,
                                                    engine::Canvas::kDesignHeight};
    return o;
}

engine::GameObject& element(engine::World& world, engine::GameObject& parent, std::string name,
                            engine::Vec2 at, engine::Vec2 size) {
    return engine::createElement(world, parent, std::move(name), at, size);
}

engine::Image& picture(engine::GameObject& object, const std::string& sprite) {
    auto& image = object.addComponent<engine::Image>();
    image.sprite.asset = sprite;
    return image;
}

engine::Text& label(engine::World& world, engine::GameObject& parent, std::string name,
                    std::string text, engine::Vec2 at, float size, float ems) {
    engine::GameObject& o = element(world, parent, std::move(name), at, {size * ems, size * 1.4f});
    auto& t = o.addComponent<engine::Text>();
    t.text = std::move(text);
    t.size = size;
    return t;
}

}  // namespace game::overlay
