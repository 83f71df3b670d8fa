#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ui.h"

// The collector book: one entry per sticker design, a faint silhouette until
// the design has been bought and in full colour after, a label that counts the
// collected designs, and six pages turned with two buttons, wrapping around.
class CollectorBookManager final : public engine::Behaviour<CollectorBookManager> {
public:
    static constexpr const char* kClassName = "CollectorBookManager";
    static constexpr int kPages = 6;
    static constexpr engine::Color kNotCollected{0, 0, 0, 100.0f / 255.0f};
    static constexpr engine::Color kCollected{1, 1, 1, 1};

    // Each entry is named as its design and shows an image that the book tints.
    std::vector<engine::Ref<engine::GameObject>> theStickerCollection;
    bool _nextPage = false;
    bool _previousPage = false;
    std::vector<engine::Ref<engine::GameObject>> _CollectorsPages;
    // The open page of this book, not the sticker book's page.
    int currentPageOnStickerAlbum = 0;
    engine::Ref<engine::GameObject> _previousButtonObject;
    engine::Ref<engine::GameObject> _nextButtonObject;
    int totalStickersCollected = 0;
    engine::Ref<engine::Text> totalStickersCollectedText;
    // A request to recount on the next frame, set when the book is opened.
    static inline bool stickerCountActive = false;

    void onFirstFrame() override;
    void onFrame() override;

    void nextPage();
    void previousPage();
    void StickerCollected();

    void describe(engine::Describer& d) override;
    static void describeStatics(engine::Describer& d);
    static void resetStatics() { stickerCountActive = false; }

private:
    void showPage(int page);
};
