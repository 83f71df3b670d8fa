#include "platform/web/ScenePicture.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/DrawOrder.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"

namespace platform::web {

namespace {

using engine::GameObject;

using engine::drawOrder::drawnTransform;

float unit(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void ScenePicture::text(std::string_view s) {
    commands_.push_back(static_cast<float>(texts_.size()));
    commands_.push_back(static_cast<float>(s.size()));
    texts_.append(s);
}

void ScenePicture::map(const Map& m) {
    commands_.insert(commands_.end(), {m.a, m.b, m.c, m.d, m.tx, m.ty});
}

void ScenePicture::clip(const engine::drawOrder::PixelRect& r) {
    commands_.insert(commands_.end(),
                     {static_cast<float>(Clip), static_cast<float>(r.x), static_cast<float>(r.y),
                      static_cast<float>(r.w), static_cast<float>(r.h)});
}

bool ScenePicture::build(const engine::World& world) {
    lastCommands_.swap(commands_);
    lastTexts_.swap(texts_);
    commands_.clear();
    texts_.clear();

    const float width = static_cast<float>(world.screenWidth());
    const float height = static_cast<float>(world.screenHeight());
    const engine::drawOrder::PixelRect area = engine::drawOrder::canvasArea(world);

    buildWorld(world, area);

    for (const GameObject* c : engine::drawOrder::canvases(world)) {
        clip(area);
        walkCanvas(*c, {}, true, {}, world.canvasScale(), width / 2, height / 2);
        clip({});
    }
    return commands_ != lastCommands_ || texts_ != lastTexts_;
}

void ScenePicture::buildWorld(const engine::World& world,
                              const engine::drawOrder::PixelRect& canvasArea) {
    std::vector<const GameObject*> cameras;
    std::vector<engine::drawOrder::WorldSprite> sprites;
    engine::drawOrder::collectWorld(world, cameras, sprites);
    for (const GameObject* camObject : cameras) {
        const auto* cam = camObject->getComponent<engine::Camera>();
        const engine::drawOrder::CameraView view =
            engine::drawOrder::cameraView(world, *cam, canvasArea);
        const engine::drawOrder::PixelRect& area = view.area;
        if (area.w <= 0 || area.h <= 0) continue;
        clip(area);
        commands_.insert(commands_.end(), {static_cast<float>(Fill), static_cast<float>(area.x),
                                           static_cast<float>(area.y), static_cast<float>(area.w),
                                           static_cast<float>(area.h), unit(cam->background.r),
                                           unit(cam->background.g), unit(cam->background.b)});
        if (cam->orthographicSize <= 0 || view.h <= 0) continue;
        const float ppu = view.h / (2 * cam->orthographicSize);
        const engine::Vec3 at = camObject->worldPosition();
        for (const engine::drawOrder::WorldSprite& ws : sprites) {
            const auto* sr = ws.object->getComponent<engine::SpriteRenderer>();
            if (sr->sprite.asset.empty() || sr->color.a <= 0) continue;
            const engine::Affine& m = ws.matrix;
            commands_.push_back(static_cast<float>(Picture));
            text(sr->sprite.asset);
            map({ppu * m.a, -ppu * m.b, ppu * m.c, -ppu * m.d,
                 view.x + view.w / 2 + ppu * (m.t.x - at.x),
                 view.y + view.h / 2 - ppu * (m.t.y - at.y)});
            commands_.insert(commands_.end(),
                             {std::fabs(sr->size.x), std::fabs(sr->size.y), unit(sr->color.r),
                              unit(sr->color.g), unit(sr->color.b), unit(sr->color.a), 0, 1, 0});
        }
    }
    if (!cameras.empty()) clip({});
}

void ScenePicture::walkCanvas(const GameObject& node, const engine::Affine& parent, bool root,
                              Tint tint, float scale, float ox, float oy) {
    if (!node.activeInHierarchy() || node.markedForDestroy()) return;
    const engine::Affine local = engine::Affine::of(drawnTransform(node));
    const engine::Affine m = root ? local : parent.then(local);
    if (const auto* group = node.getComponent<engine::CanvasGroup>()) tint.a *= unit(group->alpha);
    if (const auto* anim = node.getComponent<engine::Animator>()) tint.a *= anim->alpha();
    if (tint.a <= 0) return;
    if (const auto* button = node.getComponent<engine::Button>(); button && button->pressed) {
        tint.r *= engine::drawOrder::kPressedShade;
        tint.g *= engine::drawOrder::kPressedShade;
        tint.b *= engine::drawOrder::kPressedShade;
    }
    const Map pixels{scale * m.a,  -scale * m.b,       scale * m.c,
                     -scale * m.d, ox + scale * m.t.x, oy - scale * m.t.y};
    const auto* rect = node.getComponent<engine::RectTransform>();
    const engine::Vec2 box = rect ? rect->size : engine::Vec2{0, 0};
    if (const auto* image = node.getComponent<engine::Image>(); image && rect) {
        const engine::Color& c = image->color;
        const float alpha = unit(c.a * tint.a);
        if (alpha > 0 && image->sprite.asset.empty()) {
            // A flat box; fills shorten it from the right or the top.
            float w = std::fabs(box.x), h = std::fabs(box.y), cx = 0, cy = 0;
            const float amount = image->fill == engine::Fill::None ? 1 : unit(image->fillAmount);
            if (image->fill == engine::Fill::Horizontal) {
                cx -= w * (1 - amount) / 2;
                w *= amount;
            } else if (image->fill == engine::Fill::Vertical) {
                cy -= h * (1 - amount) / 2;
                h *= amount;
            }
            if (w > 0 && h > 0 && amount > 0) {
                Map at = pixels;
                at.tx = pixels.a * cx + pixels.c * cy + pixels.tx;
                at.ty = pixels.b * cx + pixels.d * cy + pixels.ty;
                const bool wholeScreen =
                    w >= engine::Canvas::kDesignWidth && h >= engine::Canvas::kDesignHeight;
                commands_.push_back(static_cast<float>(Box));
                map(at);
                commands_.insert(
                    commands_.end(),
                    {w / 2, h / 2, wholeScreen ? 0 : std::min(std::min(w, h) * 0.15f, 20.0f),
                     unit(c.r * tint.r), unit(c.g * tint.g), unit(c.b * tint.b), alpha});
            }
        } else if (alpha > 0) {
            commands_.push_back(static_cast<float>(Picture));
            text(image->sprite.asset);
            map(pixels);
            commands_.insert(
                commands_.end(),
                {std::fabs(box.x), std::fabs(box.y), unit(c.r * tint.r), unit(c.g * tint.g),
                 unit(c.b * tint.b), alpha, static_cast<float>(image->fill),
                 unit(image->fillAmount), image->preserveAspect ? 1.0f : 0.0f});
        }
    }
    if (const auto* label = node.getComponent<engine::Text>(); label && !label->text.empty()) {
        const engine::Color& c = label->color;
        const float alpha = unit(c.a * tint.a);
        if (alpha > 0) {
            commands_.push_back(static_cast<float>(Label));
            text(label->text);
            map(pixels);
            commands_.insert(
                commands_.end(),
                {std::fabs(box.x), std::fabs(box.y), label->size, unit(c.r * tint.r),
                 unit(c.g * tint.g), unit(c.b * tint.b), alpha, static_cast<float>(label->align),
                 label->bold ? 1.0f : 0.0f, label->shadow ? 1.0f : 0.0f});
        }
    }
    for (const GameObject* child : node.children())
        walkCanvas(*child, m, false, tint, scale, ox, oy);
}

}  // namespace platform::web
