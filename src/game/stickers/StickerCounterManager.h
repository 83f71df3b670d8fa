#pragma once

#include <cstdint>

#include "engine/Component.h"

// Keeps the number of stickers lying on the sticker book's open page.
class StickerCounterManager final : public engine::Behaviour<StickerCounterManager> {
public:
    static constexpr const char* kClassName = "StickerCounterManager";

    std::int32_t theNumberOfStickers = 0;

    void onFirstFrame() override { countNumberOfStickers(); }

    void countNumberOfStickers();

    void describe(engine::Describer& d) override;
};
