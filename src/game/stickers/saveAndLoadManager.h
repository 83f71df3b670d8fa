#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "game/stickers/PageArea.h"

class StickerPositionManager;

// The owner of the stickers on the sticker book's open page: writes them to
// the progress store and makes a page's stickers again from what it stored;
// a dropped sticker has the page saved and its stacking order written
// (`StickerPositionManager`) a moment later; as the page goes, that order is
// written first.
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
    // What the book draws over its stickers (the shop's tray, the timer, the
    // page dots, the star total, the arrows, the close control): a sticker is
    // kept clear of them, whole on the part of the page a finger can reach.
    std::vector<engine::Ref<engine::GameObject>> _overThePage;

    void onCreate() override;

    void Save();
    void Load(int _levelToLoad);
    // A sticker was dropped: the page is saved, and its stacking order 0.2 s later.
    void stickerDropped();
    // The page goes (the book closed, a page turned, the collector book opened):
    // the order a drop has just made is written while the stickers are here, and
    // every placed sticker goes.
    static void clearPage(engine::World& world);
    void resizeStickerObjects(engine::GameObject& thePlayer, const std::string& theCleanedName);

    // The nearest place to `at` (on "Canvas") where the sticker, at its size
    // now, lies whole on the part of the page a finger can reach.
    engine::Vec2 keptOnThePage(const engine::GameObject& sticker, engine::Vec2 at) const;
    // A place for a new sticker there: near the page's middle, clear of the
    // other stickers where there is room.
    engine::Vec2 freePlaceFor(const engine::GameObject& sticker) const;

    void describe(engine::Describer& d) override;

private:
    // The rectangles of `_overThePage` in the units of `canvas`.
    std::vector<pageArea::Box> coveredOn(const engine::GameObject* canvas) const;
};
