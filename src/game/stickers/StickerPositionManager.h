#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

// Keeps which sticker lies on top of which on each page: writes the page's
// stacking records after a drag and lays the stickers of a freshly loaded
// page in their stored order.
class StickerPositionManager final : public engine::Behaviour<StickerPositionManager> {
public:
    static constexpr const char* kClassName = "StickerPositionManager";
    static constexpr float kStackingDelay = 0.2f;

    static inline int numberOfStickers = 0;
    static inline float stickerLoadTime = 0.1f;
    static inline bool repositionBool = false;
    std::vector<engine::Ref<engine::GameObject>> stickers;
    std::int32_t totalStickers = 0;
    std::string x;
    std::string y;

    void onFirstFrame() override { loadAllStickers(); }
    void onFrame() override;

    void loadAllStickers();
    void InvokeSaveStackingOrder();
    void saveStackingOrder();
    void Reposition();
    void repositionStickeres();

    void describe(engine::Describer& d) override;
    static void describeStatics(engine::Describer& d);
    static void resetStatics();
};
