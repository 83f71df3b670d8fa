#include "game/stickers/StickerCounterManager.h"

#include "engine/World.h"
#include "game/stickers/PlacedStickers.h"

void StickerCounterManager::countNumberOfStickers() {
    theNumberOfStickers = 0;
    theNumberOfStickers = static_cast<std::int32_t>(placedStickers::all(world()).size());
}

void StickerCounterManager::describe(engine::Describer& d) {
    d.op("countNumberOfStickers", &StickerCounterManager::countNumberOfStickers);
    d.field("theNumberOfStickers", theNumberOfStickers);
}
