#include "game/stickers/stickerManager.h"

#include <algorithm>
#include <string>
#include <variant>

#include "engine/Random.h"
#include "engine/World.h"
#include "game/common/StoreKeys.h"
#include "game/common/StoredCount.h"
#include "game/results/starAchievementManager.h"
#include "game/stickers/saveAndLoadManager.h"
#include "game/stickers/stickerDesigns.h"

namespace {

using engine::show;

using Object = engine::Ref<engine::GameObject>;

// The price a shop item's control pays the star counter, as text; "" if none.
std::string priceOf(const engine::GameObject& item) {
    if (const auto* control = item.getComponent<engine::Button>())
        for (const engine::BoundCall& call : control->onClick)
            if (const int* price = std::get_if<int>(&call.arg);
                price && call.calls(&starAchievementManager::decreaseCoins))
                return std::to_string(*price);
    return {};
}

}  // namespace

stickerManager::stickerManager()
    : theImagesCounter(static_cast<std::size_t>(stickerDesigns::count()), 0) {}

void stickerManager::onCreate() { show(theCloseStickerButton, false); }

void stickerManager::onFrame() {
    engine::Text* total = theStarTotal.get();
    if (!total || !total->gameObject().activeInHierarchy()) return;
    const std::string text = "X " + std::to_string(storedCount(world(), keys::StarAward));
    if (total->text != text) total->text = text;
}

void stickerManager::selectStickersToBuy() {
    const engine::DateTime today = world().clock().now();
    // The offer has a generator of its own, seeded by the date, so that the
    // sums of the quiz never follow from the day's stickers.
    engine::Random offer(static_cast<std::uint64_t>(today.year + today.month + today.day));
    std::fill(theImagesCounter.begin(), theImagesCounter.end(), 0);
    const int designs = static_cast<int>(theImagesCounter.size());
    for (int draw = 0; draw < kDraws; ++draw) {
        const float v = offer.value();
        int j = 0;
        while (j < designs - 1 && v > static_cast<float>(j + 1) * kStep) ++j;
        if (designs > 0) ++theImagesCounter[static_cast<std::size_t>(j)];
    }
    std::size_t next = 0;
    for (int j = 0; j < designs && next < theStickersToShow.size(); ++j)
        if (theImagesCounter[static_cast<std::size_t>(j)] > 0) theStickersToShow[next++] = j;
}

void stickerManager::showTheDaysItems() {
    // Only today's items are on the tray, each in its own place: after
    // midnight yesterday's go, so the tray never holds more than it has room for.
    for (const Object& item : _Stickers) show(item, false);
    std::size_t slot = 0;
    for (int k = 0; k < kShown; ++k) {
        const int design = theStickersToShow[static_cast<std::size_t>(k)];
        if (design < 0 || design >= static_cast<int>(_Stickers.size())) continue;
        engine::GameObject* item = _Stickers[static_cast<std::size_t>(design)].get();
        if (!item || item->activeSelf()) continue;
        item->setActive(true);
        if (slot < shopSlots.size())
            if (engine::GameObject* place = shopSlots[slot].get()) {
                item->setParent(place, false);
                item->setSiblingIndex(0);
                item->transform.localPosition = {0, 0, 0};
            }
        if (slot < shopPrices.size())
            if (engine::Text* price = shopPrices[slot].get()) price->text = priceOf(*item);
        ++slot;
    }
    // A place left empty (fewer different designs drawn) shows no price.
    for (std::size_t k = 0; k < shopPrices.size(); ++k)
        if (engine::Text* price = shopPrices[k].get())
            if (engine::GameObject* tag = price->gameObject().parent()) tag->setActive(k < slot);
}

void stickerManager::stickerBookButton() {
    show(theCloseStickerButton, true);
    selectStickersToBuy();
    showTheDaysItems();
    engine::GameObject* book = _theStickerBook.get();
    if (book && book->activeInHierarchy()) {
        for (const Object* o :
             {&_openCloseStickerBook, &_theStickerBook, &_backPageButton, &_forwardPageButton})
            show(*o, false);
        saveAndLoadManager::clearPage(world());
        show(CollectorBookButton, true);
        show(theCloseStickerButton, false);
        show(theBlackBackGround, false);
        for (const Object& o : coveredByTheBook) show(o, true);
    } else {
        for (const Object* o :
             {&_openCloseStickerBook, &_theStickerBook, &_backPageButton, &_forwardPageButton})
            show(*o, true);
        show(CollectorBookButton, false);
        for (const Object& o : coveredByTheBook) show(o, false);
    }
}

void stickerManager::describe(engine::Describer& d) {
    d.op("stickerBookButton", &stickerManager::stickerBookButton);
    d.op("selectStickersToBuy", &stickerManager::selectStickersToBuy);
    d.field("_openCloseStickerBook", _openCloseStickerBook);
    d.field("_theStickerBook", _theStickerBook);
    d.field("_backPageButton", _backPageButton);
    d.field("_forwardPageButton", _forwardPageButton);
    d.field("_Stickers", _Stickers);
    d.field("theImagesCounter", theImagesCounter);
    d.field("theStickersToShow", theStickersToShow);
    d.field("StickerBookButton", StickerBookButton);
    d.field("CollectorBookButton", CollectorBookButton);
    d.field("theCloseStickerButton", theCloseStickerButton);
    d.field("theBlackBackGround", theBlackBackGround);
    d.field("shopSlots", shopSlots);
    d.field("shopPrices", shopPrices);
    d.field("coveredByTheBook", coveredByTheBook);
    d.field("theStarTotal", theStarTotal);
}
