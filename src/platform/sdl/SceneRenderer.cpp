#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"

namespace platform {

namespace {

using engine::GameObject;

constexpr float kRadToDeg = 57.29577951308232f;
constexpr int kArcSegments = 6;
// Andika's line box is 1.62 times its size; its letters keep 0.43 of the size
// clear at the top (room for accents) and 0.16 at the bottom. A label fits its
// box when its letters do: the line box, centred in the box, less 0.16 of the
// size at each end.
constexpr float kLetterGap = 0.16f;

Uint8 to8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

bool sameRect(const SDL_Rect& x, const SDL_Rect& y) {
    return x.x == y.x && x.y == y.y && x.w == y.w && x.h == y.h;
}
bool sameFRect(const SDL_FRect& x, const SDL_FRect& y) {
    return x.x == y.x && x.y == y.y && x.w == y.w && x.h == y.h;
}
bool sameColor(const SDL_Color& x, const SDL_Color& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

bool same(const SceneRenderer::Command& x, const SceneRenderer::Command& y) {
    const auto& m = x.map;
    const auto& n = y.map;
    return x.kind == y.kind && x.texture == y.texture && sameRect(x.src, y.src) &&
           sameFRect(x.dst, y.dst) && sameRect(x.clip, y.clip) && x.angle == y.angle &&
           x.flip == y.flip && sameColor(x.color, y.color) && m.a == n.a && m.b == n.b &&
           m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty && x.halfWidth == y.halfWidth &&
           x.halfHeight == y.halfHeight && x.radius == y.radius;
}

using engine::drawOrder::drawnTransform;

// Local units through the object's matrix to pixels: `scale` pixels per unit
// around the pixel origin (ox, oy), y turned downwards, seen from (camX, camY).
SceneRenderer::PixelMap toPixels(const engine::Affine& m, float scale, float ox, float oy,
                                 float camX = 0, float camY = 0) {
    SceneRenderer::PixelMap p;
    p.a = scale * m.a;
    p.b = -scale * m.b;
    p.c = scale * m.c;
    p.d = -scale * m.d;
    p.tx = ox + scale * (m.t.x - camX);
    p.ty = oy - scale * (m.t.y - camY);
    return p;
}

bool intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
    return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE;
}

// The pixels a command may touch, with a margin for smoothing at the edges.
SDL_Rect boundsOf(const SceneRenderer::Command& c) {
    using Kind = SceneRenderer::Command::Kind;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (c.kind == Kind::Shape) {
        const SDL_FPoint corners[4] = {
            c.map.apply(-c.halfWidth, -c.halfHeight), c.map.apply(c.halfWidth, -c.halfHeight),
            c.map.apply(-c.halfWidth, c.halfHeight), c.map.apply(c.halfWidth, c.halfHeight)};
        x0 = x1 = corners[0].x;
        y0 = y1 = corners[0].y;
        for (const SDL_FPoint& p : corners) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    } else {
        const float cx = c.dst.x + c.dst.w / 2;
        const float cy = c.dst.y + c.dst.h / 2;
        const float t = c.angle / kRadToDeg;
        const float ex =
            std::fabs(c.dst.w / 2 * std::cos(t)) + std::fabs(c.dst.h / 2 * std::sin(t));
        const float ey =
            std::fabs(c.dst.w / 2 * std::sin(t)) + std::fabs(c.dst.h / 2 * std::cos(t));
        x0 = cx - ex;
        x1 = cx + ex;
        y0 = cy - ey;
        y1 = cy + ey;
    }
    constexpr float kMargin = 2;
    const int left = static_cast<int>(std::floor(x0 - kMargin));
    const int top = static_cast<int>(std::floor(y0 - kMargin));
    return {left, top, static_cast<int>(std::ceil(x1 + kMargin)) - left,
            static_cast<int>(std::ceil(y1 + kMargin)) - top};
}

void unite(SDL_Rect& area, const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    if (area.w <= 0 || area.h <= 0) {
        area = r;
        return;
    }
    SDL_UnionRect(&area, &r, &area);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const AssetLocator& assets, engine::Log& log,
                             bool progressive)
    : renderer_(renderer),
      images_(renderer, assets, log, progressive),
      texts_(renderer, assets, log) {}

void SceneRenderer::reset() {
    commands_.clear();
    previous_.clear();
    images_.clear();
    texts_.clear();
    forceChanged_ = true;
}

bool SceneRenderer::build(const engine::World& world) {
    ++frame_;
    images_.collect(frame_);
    previous_.swap(commands_);
    buildCommands(world);
    // What this picture does not draw makes room for what it needs, before
    // that is made. A freed texture's address may come back for another picture.
    const bool texts = texts_.keepWithinBudget(frame_);
    if (images_.keepWithinBudget(frame_) || texts) forceChanged_ = true;
    // Pictures this frame cannot go without, made side by side: then again.
    if (images_.makeNeeded(frame_)) buildCommands(world);

    const int w = world.screenWidth();
    const int h = world.screenHeight();
    if (screen_.x != w || screen_.y != h) forceChanged_ = true;
    screen_ = {w, h};
    changed_ = findChangedArea(w, h);
    forceChanged_ = false;
    return changed_.w > 0 && changed_.h > 0;
}

void SceneRenderer::buildCommands(const engine::World& world) {
    commands_.clear();
    const engine::drawOrder::PixelRect area = engine::drawOrder::canvasArea(world);
    const SDL_Rect letterbox{area.x, area.y, area.w, area.h};

    buildWorld(world, area);

    for (const GameObject* c : engine::drawOrder::canvases(world))
        buildCanvas(world, *c, letterbox);
}

SDL_Rect SceneRenderer::findChangedArea(int width, int height) const {
    const SDL_Rect whole{0, 0, width, height};
    if (forceChanged_) return whole;
    SDL_Rect area{0, 0, 0, 0};
    // A changed clip changes what every later command shows.
    auto add = [&](const Command& c) {
        if (c.kind == Command::Kind::Clip) return false;
        unite(area, boundsOf(c));
        return true;
    };
    if (commands_.size() == previous_.size()) {
        for (std::size_t i = 0; i < commands_.size(); ++i)
            if (!same(commands_[i], previous_[i]) && !(add(commands_[i]) && add(previous_[i])))
                return whole;
    } else {
        // Something appeared or went: what lies between the common start and
        // the common end of the two lists changed.
        std::size_t head = 0;
        const std::size_t shorter = std::min(commands_.size(), previous_.size());
        while (head < shorter && same(commands_[head], previous_[head])) ++head;
        std::size_t tail = 0;
        while (tail < shorter - head &&
               same(commands_[commands_.size() - 1 - tail], previous_[previous_.size() - 1 - tail]))
            ++tail;
        for (std::size_t i = head; i < commands_.size() - tail; ++i)
            if (!add(commands_[i])) return whole;
        for (std::size_t i = head; i < previous_.size() - tail; ++i)
            if (!add(previous_[i])) return whole;
    }
    SDL_Rect onScreen{0, 0, 0, 0};
    if (area.w > 0 && !intersect(area, whole, onScreen)) return {0, 0, 0, 0};
    return onScreen;
}

void SceneRenderer::buildWorld(const engine::World& world,
                               const engine::drawOrder::PixelRect& canvasArea) {
    std::vector<const GameObject*> cameras;
    std::vector<engine::drawOrder::WorldSprite> sprites;
    engine::drawOrder::collectWorld(world, cameras, sprites);

    for (const GameObject* camObject : cameras) {
        const auto* cam = camObject->getComponent<engine::Camera>();
        const engine::drawOrder::CameraView view =
            engine::drawOrder::cameraView(world, *cam, canvasArea);
        if (view.area.w <= 0 || view.area.h <= 0) continue;
        const SDL_Rect area{view.area.x, view.area.y, view.area.w, view.area.h};
        emitClip(area);
        Command bg;
        bg.kind = Command::Kind::Texture;
        bg.dst = {static_cast<float>(area.x), static_cast<float>(area.y),
                  static_cast<float>(area.w), static_cast<float>(area.h)};
        bg.color = {to8(cam->background.r), to8(cam->background.g), to8(cam->background.b), 255};
        commands_.push_back(bg);
        if (cam->orthographicSize <= 0 || view.h <= 0) continue;
        const float ppu = view.h / (2 * cam->orthographicSize);
        const engine::Vec3 at = camObject->worldPosition();
        for (const engine::drawOrder::WorldSprite& ws : sprites) {
            const auto* sr = ws.object->getComponent<engine::SpriteRenderer>();
            const PixelMap map =
                toPixels(ws.matrix, ppu, view.x + view.w / 2, view.y + view.h / 2, at.x, at.y);
            const SDL_Color color{to8(sr->color.r), to8(sr->color.g), to8(sr->color.b),
                                  to8(sr->color.a)};
            emitPicture(sr->sprite.asset, map, 0, 0, sr->size.x, sr->size.y, color,
                        engine::Fill::None, 1, false);
        }
    }
    if (!cameras.empty()) emitClip({0, 0, 0, 0});
}

void SceneRenderer::buildCanvas(const engine::World& world, const GameObject& root,
                                const SDL_Rect& letterbox) {
    emitClip(letterbox);
    const PixelMap screen =
        toPixels({}, world.canvasScale(), world.screenWidth() / 2.0f, world.screenHeight() / 2.0f);
    walkCanvas(root, {}, true, {}, screen, world.canvasScale());
    emitClip({0, 0, 0, 0});
}

void SceneRenderer::walkCanvas(const GameObject& node, const engine::Affine& parent, bool root,
                               Tint tint, const PixelMap& screen, float scale) {
    if (!node.activeInHierarchy() || node.markedForDestroy()) return;
    const engine::Affine local = engine::Affine::of(drawnTransform(node));
    const engine::Affine m = root ? local : parent.then(local);
    if (const auto* group = node.getComponent<engine::CanvasGroup>())
        tint.a *= std::clamp(group->alpha, 0.0f, 1.0f);
    if (const auto* anim = node.getComponent<engine::Animator>()) tint.a *= anim->alpha();
    if (tint.a <= 0) return;
    if (const auto* button = node.getComponent<engine::Button>(); button && button->pressed) {
        tint.r *= kPressedShade;
        tint.g *= kPressedShade;
        tint.b *= kPressedShade;
    }
    const PixelMap map = toPixels(m, scale, screen.tx, screen.ty);
    const auto* rect = node.getComponent<engine::RectTransform>();
    if (const auto* image = node.getComponent<engine::Image>(); image && rect) {
        const engine::Color& c = image->color;
        const SDL_Color color{to8(c.r * tint.r), to8(c.g * tint.g), to8(c.b * tint.b),
                              to8(c.a * tint.a)};
        emitPicture(image->sprite.asset, map, 0, 0, rect->size.x, rect->size.y, color, image->fill,
                    image->fillAmount, image->preserveAspect);
    }
    if (node.getComponent<engine::Text>()) emitText(node, map, tint);
    for (const GameObject* child : node.children())
        walkCanvas(*child, m, false, tint, screen, scale);
}

void SceneRenderer::emitClip(const SDL_Rect& r) {
    if (!commands_.empty() && commands_.back().kind == Command::Kind::Clip) commands_.pop_back();
    Command c;
    c.kind = Command::Kind::Clip;
    c.clip = r;
    commands_.push_back(c);
}

void SceneRenderer::emitPicture(const std::string& sprite, const PixelMap& map, float cx, float cy,
                                float w, float h, SDL_Color color, engine::Fill fill,
                                float fillAmount, bool preserveAspect) {
    if (color.a == 0) return;
    w = std::fabs(w);
    h = std::fabs(h);
    if (w <= 0 || h <= 0) return;
    const float sx = std::hypot(map.a, map.b);
    const float sy = std::hypot(map.c, map.d);
    if (sx * w < 0.5f || sy * h < 0.5f) return;

    if (sprite.empty()) {
        // A flat box; fills shorten it from the right or the top.
        float amount = fill == engine::Fill::None ? 1 : std::clamp(fillAmount, 0.0f, 1.0f);
        if (amount <= 0) return;
        if (fill == engine::Fill::Horizontal) {
            cx -= w * (1 - amount) / 2;
            w *= amount;
        } else if (fill == engine::Fill::Vertical) {
            cy -= h * (1 - amount) / 2;
            h *= amount;
        }
        Command c;
        c.kind = Command::Kind::Shape;
        c.map = map;
        c.map.tx = map.apply(cx, cy).x;
        c.map.ty = map.apply(cx, cy).y;
        c.halfWidth = w / 2;
        c.halfHeight = h / 2;
        const bool wholeScreen =
            w >= engine::Canvas::kDesignWidth && h >= engine::Canvas::kDesignHeight;
        c.radius = wholeScreen ? 0 : std::min(std::min(w, h) * 0.15f, 20.0f);
        c.color = color;
        commands_.push_back(c);
        return;
    }

    const auto native = images_.nativeSize(sprite);
    if (!native || native->x <= 0 || native->y <= 0) return;
    if (preserveAspect) {
        const float k = std::min(w / native->x, h / native->y);
        w = native->x * k;
        h = native->y * k;
    }
    const Raster raster = images_.get(sprite, w * sx, h * sy, frame_);
    if (!raster) return;
    SDL_Rect src{0, 0, raster.width, raster.height};
    if (fill == engine::Fill::Horizontal || fill == engine::Fill::Vertical) {
        const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (amount <= 0) return;
        if (fill == engine::Fill::Horizontal) {
            src.w = std::max(1, static_cast<int>(std::lround(raster.width * amount)));
            cx -= w * (1 - amount) / 2;
            w *= amount;
        } else {
            src.h = std::max(1, static_cast<int>(std::lround(raster.height * amount)));
            src.y = raster.height - src.h;
            cy -= h * (1 - amount) / 2;
            h *= amount;
        }
    }
    emitQuad(raster.texture, src, map, cx, cy, w, h, color);
}

SceneRenderer::TextLayout SceneRenderer::renderText(const engine::Text& label, float units,
                                                    float boxWidth, bool wrapped, float sx,
                                                    float sy) {
    const float want = units * sy;
    if (want < 1) return {};
    // Sizes in steps of a twelfth of an octave, drawn at the exact size, so that
    // a pulsing or pressed label does not render anew every frame.
    const float step =
        want <= 16 ? std::round(want) : std::exp2(std::round(std::log2(want) * 12) / 12);
    const int pixelSize = std::max(1, static_cast<int>(std::lround(step)));
    const float k = want / static_cast<float>(pixelSize);
    const int wrap = wrapped && boxWidth > 0 ? static_cast<int>(boxWidth * sx / k) : 0;
    TextLayout t;
    t.raster = texts_.get(label.text, pixelSize, label.bold, wrap, label.align, frame_);
    if (!t.raster) return {};
    t.width = static_cast<float>(t.raster.width) * k / sx;
    t.height = static_cast<float>(t.raster.height) * k / sy;
    t.size = units;
    t.letterHeight = t.height - 2 * kLetterGap * units;
    return t;
}

SceneRenderer::TextLayout SceneRenderer::layoutText(const engine::Text& label, engine::Vec2 box,
                                                    float sx, float sy) {
    if (label.text.empty() || sx <= 0 || sy <= 0) return {};
    const float boxWidth = std::fabs(box.x);
    const float boxHeight = std::fabs(box.y);
    // The letters keep a tenth of the box's height clear at each end of the
    // box, so that a label shrunk to its box never meets the border or the
    // picture beside it; its box's height is the text's size, whose line
    // already holds room above and below the letters.
    const float fitWidth = boxWidth > 0 ? std::max(1.0f, boxWidth - 0.2f * boxHeight) : 0;
    // How much a layout must shrink to fit the box (1: it fits).
    auto shrink = [&](const TextLayout& t) {
        float f = 1;
        if (fitWidth > 0 && t.width > fitWidth) f = std::min(f, fitWidth / t.width);
        if (boxHeight > 0 && t.letterHeight > boxHeight)
            f = std::min(f, boxHeight / t.letterHeight);
        return f;
    };
    // Broken into lines at the box's width first; when those lines are too
    // tall for the box, one line may shrink less ("10 / 20" in a counter).
    bool wrapped = true;
    TextLayout t = renderText(label, label.size, fitWidth, true, sx, sy);
    if (!t.raster) return {};
    float f = shrink(t);
    if (f < 1 && label.text.find(' ') != std::string::npos) {
        const TextLayout line = renderText(label, label.size, fitWidth, false, sx, sy);
        if (line.raster && shrink(line) > f) {
            t = line;
            f = shrink(line);
            wrapped = false;
        }
    }
    if (f < 1) {
        // Rendered again at the smaller size, where wrapped lines may hold
        // more words; what is still too big is scaled down to the box.
        if (TextLayout smaller = renderText(label, label.size * f, fitWidth, wrapped, sx, sy);
            smaller.raster)
            t = smaller;
        const float rest = shrink(t);
        t.width *= rest;
        t.height *= rest;
        t.size *= rest;
        t.letterHeight *= rest;
    }
    if (boxWidth > 0 && label.align == engine::TextAlign::Left) t.x = -boxWidth / 2 + t.width / 2;
    if (boxWidth > 0 && label.align == engine::TextAlign::Right) t.x = boxWidth / 2 - t.width / 2;
    return t;
}

void SceneRenderer::emitText(const GameObject& node, const PixelMap& map, Tint tint) {
    const auto* label = node.getComponent<engine::Text>();
    if (label->text.empty()) return;
    const engine::Color& c = label->color;
    const SDL_Color color{to8(c.r * tint.r), to8(c.g * tint.g), to8(c.b * tint.b),
                          to8(c.a * tint.a)};
    if (color.a == 0) return;
    const float sx = std::hypot(map.a, map.b);
    const float sy = std::hypot(map.c, map.d);
    const auto* rect = node.getComponent<engine::RectTransform>();
    const TextLayout t = layoutText(*label, rect ? rect->size : engine::Vec2{0, 0}, sx, sy);
    if (!t.raster) return;
    const SDL_Rect src{0, 0, t.raster.width, t.raster.height};
    if (label->shadow) {
        PixelMap shadow = map;
        const float offset = std::max(1.0f, label->size * sy * 0.05f);
        shadow.tx += offset;
        shadow.ty += offset;
        emitQuad(t.raster.texture, src, shadow, t.x, 0, t.width, t.height,
                 {0, 0, 0, static_cast<Uint8>(color.a * 0.4f)});
    }
    emitQuad(t.raster.texture, src, map, t.x, 0, t.width, t.height, color);
}

void SceneRenderer::emitQuad(SDL_Texture* texture, SDL_Rect src, const PixelMap& map, float cx,
                             float cy, float w, float h, SDL_Color color) {
    const SDL_FPoint centre = map.apply(cx, cy);
    const float sx = std::hypot(map.a, map.b);
    const float sy = std::hypot(map.c, map.d);
    // Pixels run y down, so an unmirrored map has a negative determinant.
    const bool mirrored = map.a * map.d - map.b * map.c > 0;
    Command c;
    c.kind = Command::Kind::Texture;
    c.texture = texture;
    c.src = src;
    c.dst = {centre.x - sx * w / 2, centre.y - sy * h / 2, sx * w, sy * h};
    c.angle = (mirrored ? std::atan2(-map.b, -map.a) : std::atan2(map.b, map.a)) * kRadToDeg;
    c.flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    c.color = color;
    commands_.push_back(c);
}

void SceneRenderer::draw(bool onlyChanged) {
    const SDL_Rect whole{0, 0, screen_.x, screen_.y};
    const SDL_Rect area = onlyChanged ? changed_ : whole;
    if (onlyChanged && (area.w <= 0 || area.h <= 0)) return;
    // Every clip is narrowed to the area drawn; SDL_RenderClear would ignore it.
    auto clipTo = [&](const SDL_Rect* r) {
        SDL_Rect narrowed{0, 0, 0, 0};
        if (r) intersect(*r, area, narrowed);
        else narrowed = area;
        SDL_RenderSetClipRect(renderer_, &narrowed);
        return narrowed;
    };
    SDL_Rect clip = clipTo(nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kBarColor.r, kBarColor.g, kBarColor.b, 255);
    if (onlyChanged) SDL_RenderFillRect(renderer_, &area);
    else SDL_RenderClear(renderer_);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const Command& c : commands_) {
        SDL_Rect seen;
        if (c.kind != Command::Kind::Clip && !intersect(boundsOf(c), clip, seen)) continue;
        switch (c.kind) {
            case Command::Kind::Clip:
                clip = clipTo(c.clip.w > 0 ? &c.clip : nullptr);
                break;
            case Command::Kind::Texture:
                if (!c.texture) {
                    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                    SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, 255);
                    SDL_RenderFillRectF(renderer_, &c.dst);
                    break;
                }
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                SDL_RenderCopyExF(renderer_, c.texture, &c.src, &c.dst, c.angle, nullptr, c.flip);
                break;
            case Command::Kind::Shape: {
                vertices.clear();
                indices.clear();
                auto add = [&](float x, float y) {
                    vertices.push_back({c.map.apply(x, y), c.color, {0, 0}});
                };
                add(0, 0);
                const float r = std::min({c.radius, c.halfWidth, c.halfHeight});
                const float ix = c.halfWidth - r;
                const float iy = c.halfHeight - r;
                const float corners[4][3] = {
                    {ix, iy, 0}, {-ix, iy, 90}, {-ix, -iy, 180}, {ix, -iy, 270}};
                for (const auto& corner : corners) {
                    const int segments = r > 0 ? kArcSegments : 0;
                    for (int i = 0; i <= segments; ++i) {
                        const float t = (corner[2] + 90.0f * i / std::max(1, segments)) / kRadToDeg;
                        add(corner[0] + r * std::cos(t), corner[1] + r * std::sin(t));
                    }
                }
                const int rim = static_cast<int>(vertices.size()) - 1;
                for (int i = 0; i < rim; ++i) {
                    indices.push_back(0);
                    indices.push_back(1 + i);
                    indices.push_back(1 + (i + 1) % rim);
                }
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(renderer_, nullptr, vertices.data(),
                                   static_cast<int>(vertices.size()), indices.data(),
                                   static_cast<int>(indices.size()));
                break;
            }
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace platform
