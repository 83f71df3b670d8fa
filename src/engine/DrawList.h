#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/DrawOrder.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/Ui.h"

namespace engine {

// An object's local units to screen pixels, y downwards: x' = a x + c y + tx,
// y' = b x + d y + ty.
struct PixelMap {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    // Pixels per local unit along the object's x and y.
    float scaleX() const { return std::hypot(a, b); }
    float scaleY() const { return std::hypot(c, d); }
    friend bool operator==(const PixelMap&, const PixelMap&) = default;
};

// One thing to draw, in screen pixels. Colours are the object's own times the
// tint and alpha of the groups, animators and pressed buttons above it, each
// from 0 to 1.
struct DrawItem {
    enum class Kind : std::uint8_t {
        Clip,     // to `area` from here on; `area.w` 0 turns clipping off
        Fill,     // `area` in `color`, opaque: a camera's background
        Picture,  // `sprite` filling the local box `size` round the map's origin
        Box,      // a flat box, `size` its half width and height, corners of `radius`
        Label,    // `label` fitted to the local box `size` round the map's origin
    };
    Kind kind = Kind::Clip;
    drawOrder::PixelRect area;
    PixelMap map;
    Color color;
    Vec2 size;
    float radius = 0;
    // Picture: shown in part (`fill`, `fillAmount` from 0 to 1), or kept to
    // the picture's own shape inside its box.
    const std::string* sprite = nullptr;
    engine::Fill fill = engine::Fill::None;
    float fillAmount = 1;
    bool preserveAspect = false;
    const Text* label = nullptr;
};

// The picture of a world as one list of what to draw, in drawing order: each
// camera's background and the world's sprites through it, then every canvas (by
// sort order) in hierarchy order, the last child on top. The list settles what
// shows, where and in what colour (hidden or clear: left out, and so is a flat
// box under half a pixel); a backend only paints it. Sprites and labels point into the world, so a
// list is painted before the world runs again.
class DrawList final {
public:
    void build(const World& world);
    const std::vector<DrawItem>& items() const { return items_; }

private:
    struct Tint {
        float r = 1, g = 1, b = 1, a = 1;
    };
    void buildWorld(const World& world, const drawOrder::PixelRect& canvasArea);
    void walkCanvas(const GameObject& node, const Affine& parent, bool root, Tint tint, float scale,
                    float ox, float oy);
    void clip(const drawOrder::PixelRect& r);
    // A picture, or with no sprite a flat box, filling the local box `size`.
    void picture(const std::string& sprite, const PixelMap& map, Vec2 size, const Color& color,
                 engine::Fill fill, float fillAmount, bool preserveAspect);

    std::vector<DrawItem> items_;
    std::vector<const GameObject*> cameras_;
    std::vector<drawOrder::WorldSprite> sprites_;
};

}  // namespace engine
