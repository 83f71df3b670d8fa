#include "game/stickers/saveAndLoadManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <variant>

#include "engine/Format.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/common/StoreKeys.h"
#include "game/common/StoredCount.h"
#include "game/stickers/PageArea.h"
#include "game/stickers/PlacedStickers.h"
#include "game/stickers/StickerPositionManager.h"
#include "game/stickers/stickerBookManager.h"
#include "game/stickers/stickerDesigns.h"

namespace {

constexpr std::size_t kCopySuffixLength = engine::World::kCopySuffix.size();
static_assert(kCopySuffixLength == 7, "stored names end in a suffix of 7 characters");

// A stored position: a float as the game writes it, or an int or decimal text
// that a damaged or hand-edited store may hold; nullopt for anything else.
std::optional<float> storedPosition(engine::ProgressStore& store, const std::string& key) {
    const std::optional<engine::StoredValue> v = store.read(key);
    if (!v) return 0.0f;
    std::optional<float> f;
    if (const float* p = std::get_if<float>(&*v)) f = *p;
    if (const std::int32_t* p = std::get_if<std::int32_t>(&*v)) f = static_cast<float>(*p);
    if (const std::string* p = std::get_if<std::string>(&*v)) f = engine::parseFloat(*p);
    if (!f || !std::isfinite(*f)) return std::nullopt;
    return f;
}

using Writes = std::vector<std::pair<std::string, engine::StoredValue>>;

// A page is saved in full after every drag; only what moved is written.
void writeFloat(engine::ProgressStore& store, Writes& writes, const std::string& key, float value) {
    const std::optional<engine::StoredValue> old = store.read(key);
    const float* same = old ? std::get_if<float>(&*old) : nullptr;
    if (!same || std::memcmp(same, &value, sizeof value) != 0) writes.emplace_back(key, value);
}

void writeString(engine::ProgressStore& store, Writes& writes, const std::string& key,
                 const std::string& value) {
    const std::optional<engine::StoredValue> old = store.read(key);
    const std::string* same = old ? std::get_if<std::string>(&*old) : nullptr;
    if (!same || *same != value) writes.emplace_back(key, value);
}

// The keys record i of a page is found under: its own form, or the joined
// form an older game saved pages 10 and up in.
std::optional<keys::StickerRecordKeys> storedRecord(engine::ProgressStore& store, int index,
                                                    int page) {
    keys::StickerRecordKeys own = keys::stickerRecord(index, page);
    if (store.hasKey(own.name)) return own;
    keys::StickerRecordKeys joined = keys::joinedStickerRecord(index, page);
    if (joined.name != own.name && store.hasKey(joined.name)) return joined;
    return std::nullopt;
}

}  // namespace

void saveAndLoadManager::onCreate() {
    theStickerPositionManager = world().findComponent<StickerPositionManager>();
    engine::ProgressStore& store = world().store();
    if (!store.hasKey(keys::NumberOfCharacters)) store.setInt(keys::NumberOfCharacters, 0);
}

void saveAndLoadManager::Save() {
    engine::ProgressStore& store = world().store();
    const std::vector<engine::GameObject*> placed = placedStickers::all(world());
    if (placed.empty()) return;
    const int page = stickerBookManager::currentPageOnStickerAlbum;
    Writes writes;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const engine::GameObject& s = *placed[i];
        const keys::StickerRecordKeys record = keys::stickerRecord(static_cast<int>(i), page);
        const engine::Vec3 at = s.worldPosition();
        writeString(store, writes, record.name, s.name);
        writeFloat(store, writes, record.x, at.x);
        writeFloat(store, writes, record.y, at.y);
    }
    const std::string count = keys::stickerCount(page);
    const std::int32_t n = static_cast<std::int32_t>(placed.size());
    if (!store.hasKey(count) || store.getInt(count) != n) writes.emplace_back(count, n);
    // The page's records are written as one: a crash never leaves it half old, half new.
    if (!writes.empty()) store.writeAll(writes);
}

void saveAndLoadManager::stickerDropped() {
    Save();
    if (StickerPositionManager* order = theStickerPositionManager.get())
        order->InvokeSaveStackingOrder();
}

void saveAndLoadManager::clearPage(engine::World& world) {
    if (auto* order = world.findComponent<StickerPositionManager>(true)) order->keepStackingOrder();
    placedStickers::removeAll(world);
}

void saveAndLoadManager::Load(int _levelToLoad) {
    const int page = _levelToLoad;
    engine::GameObject* holder = _theStickerHolder.get();
    if (!holder) return;
    engine::ProgressStore& store = world().store();
    const int count =
        std::min<int>(storedCount(world(), keys::stickerCount(page)), kMostStickersOnAPage);
    int missing = 0;
    int unreadable = 0;
    for (int i = 0; i < count; ++i) {
        // A record gone from a damaged store takes none of the others with it.
        const std::optional<keys::StickerRecordKeys> record = storedRecord(store, i, page);
        if (!record) {
            ++missing;
            continue;
        }
        const std::string name = store.getString(record->name);
        const std::string design =
            name.size() > kCopySuffixLength ? name.substr(0, name.size() - kCopySuffixLength) : "";
        const std::optional<float> x = storedPosition(store, record->x);
        const std::optional<float> y = storedPosition(store, record->y);
        // Only a known design's picture is ever looked for, so a stored name
        // never names a file, and no sticker is left without its picture.
        if (!stickerDesigns::known(design) || !x || !y) {
            ++unreadable;
            continue;
        }
        engine::GameObject& sticker = world().instantiate(*holder, {*x, *y, kLoadedDepth}, 0);
        sticker.name = name;
        if (auto* image = sticker.getComponent<engine::Image>())
            image->sprite.asset = stickerDesigns::imageAsset(design);
        resizeStickerObjects(sticker, design);
        // One stored where no finger reaches it (under the tray, off the
        // screen) comes back on the page, as near to there as it can.
        engine::Vec3& at = sticker.transform.localPosition;
        const engine::Vec2 kept = keptOnThePage(sticker, {at.x, at.y});
        at.x = kept.x;
        at.y = kept.y;
    }
    if (missing + unreadable > 0)
        world().log().write("sticker book: page " + engine::formatInt(page) + " has " +
                            engine::formatInt(missing + unreadable) +
                            " stored stickers that cannot be read");
}

void saveAndLoadManager::resizeStickerObjects(engine::GameObject& thePlayer,
                                              const std::string& theCleanedName) {
    for (const engine::Ref<engine::GameObject>& ref : theStickerTemplates) {
        const engine::GameObject* t = ref.get();
        if (!t || t->name != theCleanedName) continue;
        auto* size = thePlayer.getComponent<engine::RectTransform>();
        const auto* templateSize = t->getComponent<engine::RectTransform>();
        if (size && templateSize) size->size = templateSize->size;
        thePlayer.transform.localScale = {t->transform.localScale.x, t->transform.localScale.y, 10};
        return;
    }
}

namespace {

engine::Vec2 halfSizeOf(const engine::GameObject& sticker) {
    const auto* rect = sticker.getComponent<engine::RectTransform>();
    if (!rect) return {};
    const engine::Vec3& scale = sticker.transform.localScale;
    return {std::fabs(rect->size.x * scale.x) / 2, std::fabs(rect->size.y * scale.y) / 2};
}

const pageArea::Box kScreen{{-engine::Canvas::kDesignWidth / 2, -engine::Canvas::kDesignHeight / 2},
                            {engine::Canvas::kDesignWidth / 2, engine::Canvas::kDesignHeight / 2}};

}  // namespace

std::vector<pageArea::Box> saveAndLoadManager::coveredOn(const engine::GameObject* canvas) const {
    std::vector<pageArea::Box> covered;
    if (!canvas) return covered;
    for (const engine::Ref<engine::GameObject>& ref : _overThePage)
        if (const engine::GameObject* o = ref.get())
            covered.push_back(pageArea::boxOf(*o, *canvas));
    return covered;
}

engine::Vec2 saveAndLoadManager::keptOnThePage(const engine::GameObject& sticker,
                                               engine::Vec2 at) const {
    return pageArea::nearestFree(at, halfSizeOf(sticker), kScreen, coveredOn(sticker.parent()));
}

engine::Vec2 saveAndLoadManager::freePlaceFor(const engine::GameObject& sticker) const {
    const engine::GameObject* canvas = sticker.parent();
    std::vector<pageArea::Box> others;
    for (const engine::GameObject* s : placedStickers::all(world()))
        if (s != &sticker && canvas) others.push_back(pageArea::boxOf(*s, *canvas));
    // The page's middle first, where a bought sticker has always appeared.
    return pageArea::freePlace({0, 0}, halfSizeOf(sticker), kScreen, coveredOn(canvas), others);
}

void saveAndLoadManager::describe(engine::Describer& d) {
    d.op("Save", &saveAndLoadManager::Save);
    d.op("Load", &saveAndLoadManager::Load);
    d.field("_theStickerHolder", _theStickerHolder);
    d.field("theStickerTemplates", theStickerTemplates);
    d.field("theStickerPositionManager", theStickerPositionManager);
    d.field("_theStickerPage", _theStickerPage);
    d.field("_overThePage", _overThePage);
}
