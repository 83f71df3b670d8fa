#include "game/stickers/StickerPositionManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/Format.h"
#include "engine/World.h"
#include "game/common/StoreKeys.h"
#include "game/stickers/PlacedStickers.h"
#include "game/stickers/stickerBookManager.h"

namespace {

// A position as a stacking record holds it. Records are written with a
// point; older ones may carry the decimal comma of the device's language.
std::optional<float> positionFrom(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    std::optional<float> v = engine::parseFloat(text);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

// To the nearest whole number, halves to the even one (2.5 gives 2).
double rounded(float v) { return std::nearbyint(static_cast<double>(v)); }

std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find('/', from);
        parts.push_back(text.substr(from, at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

}  // namespace

void StickerPositionManager::loadAllStickers() {
    numberOfStickers = 0;
    if (!placedStickers::all(world()).empty() && !repositionBool) repositionStickeres();
}

void StickerPositionManager::onFrame() {
    if (repositionBool) {
        repositionStickeres();
        repositionBool = false;
    }
    if (world().input().keyDown(engine::Key::H)) Reposition();
}

void StickerPositionManager::InvokeSaveStackingOrder() {
    stackingDue_ = true;
    // Written later only if still due: once the page has gone, another page
    // may lie there, whose own order must not be written over.
    callAfter(kStackingDelay, [this] {
        if (stackingDue_) saveStackingOrder();
    });
}

void StickerPositionManager::keepStackingOrder() {
    if (stackingDue_) saveStackingOrder();
}

void StickerPositionManager::saveStackingOrder() {
    stackingDue_ = false;
    const std::vector<engine::GameObject*> placed = placedStickers::all(world());
    stickers.assign(placed.begin(), placed.end());
    totalStickers = static_cast<std::int32_t>(placed.size());
    if (placed.empty()) return;
    int lowest = placed.front()->siblingIndex();
    for (engine::GameObject* s : placed) lowest = std::min(lowest, s->siblingIndex());
    const int page = stickerBookManager::currentPageOnStickerAlbum;
    engine::ProgressStore& store = world().store();
    std::vector<std::pair<std::string, engine::StoredValue>> writes;
    for (engine::GameObject* s : placed) {
        std::string key = keys::stackingRecord(page, s->siblingIndex() - lowest);
        std::string value = keys::stackingValue(s->name, s->transform.localPosition.x,
                                                s->transform.localPosition.y);
        // Unchanged records are left alone: a drag moves one sticker, not sixty.
        if (store.getString(key) != value) writes.emplace_back(std::move(key), std::move(value));
    }
    // The page's drawing order is written as one.
    if (!writes.empty()) store.writeAll(writes);
    Reposition();
}

void StickerPositionManager::Reposition() {
    const std::vector<engine::GameObject*> placed = placedStickers::all(world());
    const int n = static_cast<int>(placed.size());
    if (n == 0) return;
    const int page = stickerBookManager::currentPageOnStickerAlbum;
    for (int k = 0; k < n; ++k) {
        const std::string record = world().store().getString(keys::stackingRecord(page, k));
        const std::vector<std::string_view> parts = split(record);
        if (parts[0].empty()) continue;
        x = parts.size() > 1 ? std::string(parts[1]) : std::string();
        y = parts.size() > 2 ? std::string(parts[2]) : std::string();
        const std::optional<float> wantX = positionFrom(x);
        const std::optional<float> wantY = positionFrom(y);
        if (!wantX || !wantY) continue;
        for (engine::GameObject* s : placed) {
            if (s->name != parts[0]) continue;
            const engine::Vec3& at = s->transform.localPosition;
            if (rounded(at.x) == rounded(*wantX) && rounded(at.y) == rounded(*wantY))
                placedStickers::putOnTop(*s);
        }
    }
}

void StickerPositionManager::repositionStickeres() {
    invoke(&StickerPositionManager::Reposition, stickerLoadTime);
}

void StickerPositionManager::describe(engine::Describer& d) {
    d.op("loadAllStickers", &StickerPositionManager::loadAllStickers);
    d.op("InvokeSaveStackingOrder", &StickerPositionManager::InvokeSaveStackingOrder);
    d.op("saveStackingOrder", &StickerPositionManager::saveStackingOrder);
    d.op("keepStackingOrder", &StickerPositionManager::keepStackingOrder);
    d.op("Reposition", &StickerPositionManager::Reposition);
    d.op("repositionStickeres", &StickerPositionManager::repositionStickeres);
    describeStatics(d);
    d.field("stickers", stickers);
    d.field("totalStickers", totalStickers);
    d.field("x", x);
    d.field("y", y);
}

void StickerPositionManager::describeStatics(engine::Describer& d) {
    d.field("numberOfStickers", numberOfStickers);
    d.field("stickerLoadTime", stickerLoadTime, 0.0f, 1.0f);
    d.field("repositionBool", repositionBool);
}

void StickerPositionManager::resetStatics() {
    numberOfStickers = 0;
    stickerLoadTime = 0.1f;
    repositionBool = false;
}
