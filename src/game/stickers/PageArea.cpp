#include "game/stickers/PageArea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Ui.h"

namespace pageArea {

namespace {

// How far apart the places tried for a new sticker lie, in canvas units.
constexpr float kPlaceStep = 10;

// The centres at which a sticker of half size `half` lies whole inside `page`;
// a sticker bigger than the page has only the page's middle.
Box centresInside(const Box& page, engine::Vec2 half) {
    Box c{page.min + half, page.max - half};
    if (c.min.x > c.max.x) c.min.x = c.max.x = (page.min.x + page.max.x) / 2;
    if (c.min.y > c.max.y) c.min.y = c.max.y = (page.min.y + page.max.y) / 2;
    return c;
}

// The centres at which a sticker of half size `half` lies over `b`, edges left
// out: comparing centres with these keeps a sticker that touches `b` exact.
Box centresOver(const Box& b, engine::Vec2 half) { return {b.min - half, b.max + half}; }

bool inside(const Box& c, engine::Vec2 p) {
    return p.x >= c.min.x && p.x <= c.max.x && p.y >= c.min.y && p.y <= c.max.y;
}

bool strictlyInside(const Box& c, engine::Vec2 p) {
    return p.x > c.min.x && p.x < c.max.x && p.y > c.min.y && p.y < c.max.y;
}

bool clear(engine::Vec2 p, const std::vector<Box>& over) {
    return std::none_of(over.begin(), over.end(),
                        [&](const Box& b) { return strictlyInside(b, p); });
}

std::vector<Box> centresOverAll(const std::vector<Box>& boxes, engine::Vec2 half) {
    std::vector<Box> out;
    out.reserve(boxes.size());
    for (const Box& b : boxes) out.push_back(centresOver(b, half));
    return out;
}

double distance2(engine::Vec2 a, engine::Vec2 b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return dx * dx + dy * dy;
}

engine::Vec2 clampInto(const Box& c, engine::Vec2 p) {
    if (!std::isfinite(p.x)) p.x = 0;
    if (!std::isfinite(p.y)) p.y = 0;
    return {std::clamp(p.x, c.min.x, c.max.x), std::clamp(p.y, c.min.y, c.max.y)};
}

// How much of a sticker of half size `half` at `p` lies over `b`.
double overlap(engine::Vec2 p, engine::Vec2 half, const Box& b) {
    const double w =
        std::min<double>(p.x + half.x, b.max.x) - std::max<double>(p.x - half.x, b.min.x);
    const double h =
        std::min<double>(p.y + half.y, b.max.y) - std::max<double>(p.y - half.y, b.min.y);
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

Box boxOf(const engine::GameObject& element, const engine::GameObject& canvas) {
    const auto* rect = element.getComponent<engine::RectTransform>();
    const engine::Vec2 half = rect ? rect->size * 0.5f : engine::Vec2{};
    const engine::Affine toWorld = element.worldMatrix();
    const engine::Affine canvasWorld = canvas.worldMatrix();
    Box box{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
            {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const engine::Vec2 corner :
         {engine::Vec2{-half.x, -half.y}, engine::Vec2{half.x, -half.y},
          engine::Vec2{-half.x, half.y}, engine::Vec2{half.x, half.y}}) {
        const engine::Vec3 at = canvasWorld.applyInverse(toWorld.apply({corner.x, corner.y, 0}));
        box.min = {std::min(box.min.x, at.x), std::min(box.min.y, at.y)};
        box.max = {std::max(box.max.x, at.x), std::max(box.max.y, at.y)};
    }
    return box;
}

engine::Vec2 nearestFree(engine::Vec2 at, engine::Vec2 half, const Box& page,
                         const std::vector<Box>& covered) {
    const Box c = centresInside(page, half);
    const engine::Vec2 q = clampInto(c, at);
    const std::vector<Box> over = centresOverAll(covered, half);
    if (clear(q, over)) return q;
    // The nearest free centre lies on an edge of what is covered, or at a
    // corner where such edges and the page's edges meet.
    std::vector<float> xs = {q.x, c.min.x, c.max.x};
    std::vector<float> ys = {q.y, c.min.y, c.max.y};
    for (const Box& b : over) {
        xs.insert(xs.end(), {b.min.x, b.max.x});
        ys.insert(ys.end(), {b.min.y, b.max.y});
    }
    std::optional<engine::Vec2> best;
    double bestDistance = 0;
    for (float x : xs)
        for (float y : ys) {
            const engine::Vec2 p{x, y};
            if (!inside(c, p) || !clear(p, over)) continue;
            const double d = distance2(p, q);
            if (!best || d < bestDistance) {
                best = p;
                bestDistance = d;
            }
        }
    return best.value_or(q);
}

engine::Vec2 freePlace(engine::Vec2 start, engine::Vec2 half, const Box& page,
                       const std::vector<Box>& covered, const std::vector<Box>& others) {
    const Box c = centresInside(page, half);
    const engine::Vec2 from = clampInto(c, start);
    const std::vector<Box> over = centresOverAll(covered, half);
    // Places on a grid through `from`, the nearest free one first; on a full
    // page the one that lies least over the others.
    const auto steps = [](float lo, float at, float hi, int& down, int& up) {
        down = static_cast<int>(std::floor((at - lo) / kPlaceStep));
        up = static_cast<int>(std::floor((hi - at) / kPlaceStep));
    };
    int left = 0, right = 0, below = 0, above = 0;
    steps(c.min.x, from.x, c.max.x, left, right);
    steps(c.min.y, from.y, c.max.y, below, above);
    std::optional<engine::Vec2> best;
    double bestCover = 0, bestDistance = 0;
    for (int j = -below; j <= above; ++j)
        for (int i = -left; i <= right; ++i) {
            const engine::Vec2 p = clampInto(c, {from.x + kPlaceStep * static_cast<float>(i),
                                                 from.y + kPlaceStep * static_cast<float>(j)});
            if (!clear(p, over)) continue;
            double cover = 0;
            for (const Box& o : others) cover += overlap(p, half, o);
            const double d = distance2(p, from);
            if (!best || cover < bestCover || (cover == bestCover && d < bestDistance)) {
                best = p;
                bestCover = cover;
                bestDistance = d;
            }
        }
    return best ? *best : nearestFree(from, half, page, covered);
}

}  // namespace pageArea
