#include "game/stickers/CollectorBookManager.h"

#include <string>

#include "engine/World.h"
#include "game/common/StoreKeys.h"

namespace {

engine::Image* imageOf(const engine::Ref<engine::GameObject>& entry) {
    engine::GameObject* o = entry.get();
    return o ? o->getComponent<engine::Image>() : nullptr;
}

}  // namespace

void CollectorBookManager::onFirstFrame() {
    for (const engine::Ref<engine::GameObject>& entry : theStickerCollection)
        if (engine::Image* image = imageOf(entry)) image->color = kNotCollected;
    StickerCollected();
}

void CollectorBookManager::onFrame() {
    if (stickerCountActive) {
        StickerCollected();
        stickerCountActive = false;
    }
    if (_previousPage) {
        _previousPage = false;
        StickerCollected();
        showPage(currentPageOnStickerAlbum == 0 ? kPages - 1 : currentPageOnStickerAlbum - 1);
    }
    if (_nextPage) {
        _nextPage = false;
        StickerCollected();
        showPage(currentPageOnStickerAlbum == kPages - 1 ? 0 : currentPageOnStickerAlbum + 1);
    }
}

void CollectorBookManager::showPage(int page) {
    for (const engine::Ref<engine::GameObject>& p : _CollectorsPages)
        if (engine::GameObject* o = p.get()) o->setActive(false);
    // The turns keep to the six pages; anything else starts again at 0.
    currentPageOnStickerAlbum = page >= 0 && page < kPages ? page : 0;
    const auto at = static_cast<std::size_t>(currentPageOnStickerAlbum);
    if (at < _CollectorsPages.size())
        if (engine::GameObject* o = _CollectorsPages[at].get()) o->setActive(true);
}

void CollectorBookManager::nextPage() { _nextPage = true; }

void CollectorBookManager::previousPage() { _previousPage = true; }

void CollectorBookManager::StickerCollected() {
    totalStickersCollected = 0;
    engine::ProgressStore& store = world().store();
    for (const engine::Ref<engine::GameObject>& entry : theStickerCollection) {
        engine::GameObject* o = entry.get();
        if (!o || store.getString(o->name) != keys::Collected) continue;
        if (engine::Image* image = o->getComponent<engine::Image>()) image->color = kCollected;
        ++totalStickersCollected;
    }
    if (engine::Text* t = totalStickersCollectedText.get())
        t->text = "TOTAL STICKERS COLLECTED: " + std::to_string(totalStickersCollected) + "/ " +
                  std::to_string(theStickerCollection.size());
}

void CollectorBookManager::describeStatics(engine::Describer& d) {
    d.field("stickerCountActive", stickerCountActive);
}

void CollectorBookManager::describe(engine::Describer& d) {
    d.op("nextPage", &CollectorBookManager::nextPage);
    d.op("previousPage", &CollectorBookManager::previousPage);
    d.op("StickerCollected", &CollectorBookManager::StickerCollected);
    d.field("theStickerCollection", theStickerCollection);
    d.field("_nextPage", _nextPage);
    d.field("_previousPage", _previousPage);
    d.field("_CollectorsPages", _CollectorsPages);
    d.field("currentPageOnStickerAlbum", currentPageOnStickerAlbum, 0, kPages - 1);
    d.field("_previousButtonObject", _previousButtonObject);
    d.field("_nextButtonObject", _nextButtonObject);
    d.field("totalStickersCollected", totalStickersCollected);
    d.field("totalStickersCollectedText", totalStickersCollectedText);
    describeStatics(d);
}
