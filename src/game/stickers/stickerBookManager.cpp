#include "game/stickers/stickerBookManager.h"

#include <algorithm>

#include "engine/Format.h"
#include "engine/World.h"
#include "game/common/StoreKeys.h"
#include "game/stickers/StickerCounterManager.h"
#include "game/stickers/StickerPositionManager.h"
#include "game/stickers/saveAndLoadManager.h"

namespace {

using engine::setText;

}  // namespace

bool stickerBookManager::bookShown() const {
    const engine::GameObject* book = _theStickerBook.get();
    return book && book->activeInHierarchy();
}

void stickerBookManager::onFirstFrame() {
    theStickerCounterManager = world().findComponent<StickerCounterManager>(true);
    theSaveAndLoadManager = world().findComponent<saveAndLoadManager>(true);
    ++counter;
    // The page number lives for the whole run, so the book opens where it was
    // left; the page shown, the stickers loaded and the stored page all follow it.
    if (!isPage(currentPageOnStickerAlbum)) currentPageOnStickerAlbum = 0;
    saveAndLoadManager::clearPage(world());
    // The stickers are made when the book opens; until then only the page's look.
    if (bookShown()) showPage(currentPageOnStickerAlbum);
    else showLook(currentPageOnStickerAlbum);
    stickerPages = true;
    world().store().setInt(keys::TheCurrentPagePrefs, currentPageOnStickerAlbum);
}

void stickerBookManager::onFrame() {
    countDownTimer();
    if (_previousPage) {
        turnTo(currentPageOnStickerAlbum == 0 ? pageCount() - 1 : currentPageOnStickerAlbum - 1);
        _previousPage = false;
    }
    if (_currentPage) {
        theCurrentPage();
        _currentPage = false;
    }
    if (_nextPage) {
        turnTo(currentPageOnStickerAlbum + 1 >= pageCount() ? 0 : currentPageOnStickerAlbum + 1);
        _nextPage = false;
    }
}

void stickerBookManager::showLook(int page) {
    for (std::size_t p = 0; p < _stickerBackgrounds.size(); ++p)
        if (engine::GameObject* bg = _stickerBackgrounds[p].get())
            bg->setActive(static_cast<int>(p) == page);
    for (std::size_t p = 0; p < Dots.size(); ++p)
        if (engine::GameObject* dot = Dots[p].get())
            if (auto* img = dot->getComponent<engine::Image>())
                img->sprite = static_cast<int>(p) == page ? SolidDot : HollowDot;
}

void stickerBookManager::showPage(int page) {
    showLook(page);
    if (saveAndLoadManager* saver = theSaveAndLoadManager.get()) saver->Load(page);
    invoke(&stickerBookManager::theNumberOfStickersOnScene,
           StickerPositionManager::stickerLoadTime);
}

void stickerBookManager::turnTo(int page) {
    if (!isPage(page)) return;
    if (saveAndLoadManager* saver = theSaveAndLoadManager.get()) saver->Save();
    saveAndLoadManager::clearPage(world());
    currentPageOnStickerAlbum = page;
    showPage(page);
    world().store().setInt(keys::TheCurrentPagePrefs, page);
}

void stickerBookManager::nextPage() { _nextPage = true; }

void stickerBookManager::previousPage() {
    _previousPage = true;
    if (StickerCounterManager* c = theStickerCounterManager.get()) c->countNumberOfStickers();
}

void stickerBookManager::loadTheCurrentPage() { turnTo(currentPageOnStickerAlbum); }

void stickerBookManager::loadingTheCurrentPage() {
    saveAndLoadManager::clearPage(world());
    // A stored page the book does not have (a damaged store) opens page 0.
    const std::int32_t stored = world().store().getInt(keys::TheCurrentPagePrefs);
    currentPageOnStickerAlbum = isPage(stored) ? stored : 0;
    showPage(currentPageOnStickerAlbum);
}

// No control asks for it. It opens page 0, and the page number goes with it,
// so that the next save files page 0's stickers under page 0.
void stickerBookManager::theCurrentPage() {
    saveAndLoadManager::clearPage(world());
    currentPageOnStickerAlbum = 0;
    showPage(0);
    world().store().setInt(keys::TheCurrentPagePrefs, 0);
}

void stickerBookManager::theNumberOfStickersOnScene() {
    if (StickerCounterManager* c = theStickerCounterManager.get()) c->countNumberOfStickers();
    StickerPositionManager::repositionBool = true;
}

double stickerBookManager::getSecondsLeft(int, int, int) {
    const engine::DateTime now = world().clock().now();
    return 86399.0 - (now.hour * 3600.0 + now.minute * 60.0 + now.second);
}

void stickerBookManager::countDownTimer() {
    const long long left =
        std::clamp(static_cast<long long>(getSecondsLeft(0, 0, 0)), 0LL, 86399LL);
    const std::string text = engine::formatTwoDigits(left / 3600) + ":" +
                             engine::formatTwoDigits((left % 3600) / 60) + ":" +
                             engine::formatTwoDigits(left % 60);
    setText(_CountDownTimerBlack, text);
    setText(_CountDownTimer, text);
}

void stickerBookManager::describe(engine::Describer& d) {
    d.op("nextPage", &stickerBookManager::nextPage);
    d.op("previousPage", &stickerBookManager::previousPage);
    d.op("loadTheCurrentPage", &stickerBookManager::loadTheCurrentPage);
    d.op("loadingTheCurrentPage", &stickerBookManager::loadingTheCurrentPage);
    d.op("theNumberOfStickersOnScene", &stickerBookManager::theNumberOfStickersOnScene);
    d.op("countDownTimer", &stickerBookManager::countDownTimer);
    d.field("_stickerBackgrounds", _stickerBackgrounds);
    d.field("_previousPage", _previousPage);
    d.field("_nextPage", _nextPage);
    d.field("_currentPage", _currentPage);
    describeStatics(d);
    d.field("theSaveAndLoadManager", theSaveAndLoadManager);
    d.field("theStickerCounterManager", theStickerCounterManager);
    d.field("HollowDot", HollowDot);
    d.field("SolidDot", SolidDot);
    d.field("Dots", Dots);
    d.field("_CountDownTimer", _CountDownTimer);
    d.field("_CountDownTimerBlack", _CountDownTimerBlack);
    d.field("_theStickerBook", _theStickerBook);
    d.field("_TheBackgroundOnStickerBookLoad", _TheBackgroundOnStickerBookLoad);
    d.field("_TheFirstSpritePage", _TheFirstSpritePage);
    d.field("stickersPagesActive", stickersPagesActive);
    d.field("counter", counter);
    d.field("stickerPages", stickerPages);
}

void stickerBookManager::describeStatics(engine::Describer& d) {
    d.field("currentPageOnStickerAlbum", currentPageOnStickerAlbum, 0, kPages - 1);
    d.field("loadOnlyOnce", loadOnlyOnce);
}
