#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/DrawOrder.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace platform::web {

// The picture of a world as a list of drawing commands for the page's canvas
// (painter.mjs): each camera's background and the world's sprites through it, then
// every canvas (by sort order) in hierarchy order, the last child on top, as the
// desktop's renderer walks them. The page rasterises the pictures, lays out and
// fits the labels, and draws.
//
// Every command is a run of floats starting with its code; texts (sprite names,
// labels) are an offset and a length into `texts()`. A map is the six numbers that
// take the object's local units to screen pixels: x' = a x + c y + tx, y' = b x + d y + ty.
class ScenePicture final {
public:
    enum Code : int {
        Clip = 1,     // x y w h (w 0: no clip)
        Fill = 2,     // x y w h r g b
        Picture = 3,  // sprite(2) map(6) w h r g b a fill amount keepAspect
        Box = 4,      // map(6) halfWidth halfHeight radius r g b a
        Label = 5,    // text(2) map(6) boxW boxH size r g b a align bold shadow
    };

    // Builds the picture of the world as it is now; true when it differs from the last.
    bool build(const engine::World& world);
    const std::vector<float>& commands() const { return commands_; }
    const std::string& texts() const { return texts_; }

private:
    struct Tint {
        float r = 1, g = 1, b = 1, a = 1;
    };
    struct Map {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    };
    void buildWorld(const engine::World& world, const engine::drawOrder::PixelRect& canvasArea);
    void walkCanvas(const engine::GameObject& node, const engine::Affine& parent, bool root,
                    Tint tint, float scale, float ox, float oy);
    void text(std::string_view s);
    void map(const Map& m);
    // w 0: no clip.
    void clip(const engine::drawOrder::PixelRect& r);

    std::vector<float> commands_;
    std::string texts_;
    std::vector<float> lastCommands_;
    std::string lastTexts_;
};

}  // namespace platform::web
