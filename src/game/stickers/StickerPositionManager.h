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
    // Writes the page's stacking records 0.2 s after a drop, unless the page
    // went before that: then they were written as it went.
    void InvokeSaveStackingOrder();
    void saveStackingOrder();
    // Called as the page's stickers go (the book closed, a page turned): the
    // order a drop just made is written now, while the stickers are there.
    void keepStackingOrder();
    void Reposition();
    void repositionStickeres();

    void describe(engine::Describer& d) override;
    static void describeStatics(engine::Describer& d);
    static void resetStatics();

private:
    // A drop's stacking records are still to be written.
    bool stackingDue_ = false;
};
