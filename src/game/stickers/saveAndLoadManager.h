#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class StickerPositionManager;

// Writes the stickers of the sticker book's open page to the progress store,
// and makes the stickers of a page again from what it stored.
class saveAndLoadManager final : public engine::Behaviour<saveAndLoadManager> {
public:
    static constexpr const char* kClassName = "saveAndLoadManager";
    // The depth a loaded sticker is made at.
    static constexpr float kLoadedDepth = 54.64315f;
    // More stickers than any page could show: a count past it in a damaged
    // store is read as this many at most.
    static constexpr int kMostStickersOnAPage = 1000;

    // The blank sticker every loaded one is made from.
    engine::Ref<engine::GameObject> _theStickerHolder;
    std::vector<engine::Ref<engine::GameObject>> theStickerTemplates;
    engine::Ref<StickerPositionManager> theStickerPositionManager;
    // The book's page on "Canvas": placed stickers lie just above it, under
    // the book's controls and whatever opens over the book.
    engine::Ref<engine::GameObject> _theStickerPage;

    void onCreate() override;

    void Save();
    void Load(int _levelToLoad);
    void resizeStickerObjects(engine::GameObject& thePlayer, const std::string& theCleanedName);

    void describe(engine::Describer& d) override;
};
