#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"

class saveAndLoadManager;
class StickerCounterManager;

// The sticker book's fifteen pages: turning them (wrapping round), the page's
// background and dot, saving the page left and loading the page opened, and
// the refill timer that counts down to the day's new stickers.
class stickerBookManager final : public engine::Behaviour<stickerBookManager> {
public:
    static constexpr const char* kClassName = "stickerBookManager";
    // The book's pages: the scene gives a background and a dot to each.
    static constexpr int kPages = 15;

    std::vector<engine::Ref<engine::GameObject>> _stickerBackgrounds;
    bool _previousPage = false;
    bool _nextPage = false;
    bool _currentPage = false;
    // The open page, for the whole run: every save and load of stickers uses it.
    static inline int currentPageOnStickerAlbum = 0;
    engine::Ref<saveAndLoadManager> theSaveAndLoadManager;
    static inline bool loadOnlyOnce = true;
    engine::Ref<StickerCounterManager> theStickerCounterManager;
    engine::Sprite HollowDot;
    engine::Sprite SolidDot;
    std::vector<engine::Ref<engine::GameObject>> Dots;
    engine::Ref<engine::Text> _CountDownTimer;
    engine::Ref<engine::Text> _CountDownTimerBlack;
    engine::Ref<engine::GameObject> _theStickerBook;
    engine::Ref<engine::GameObject> _TheBackgroundOnStickerBookLoad;
    engine::Sprite _TheFirstSpritePage;
    engine::Ref<engine::GameObject> stickersPagesActive;
    std::int32_t counter = 0;
    bool stickerPages = false;

    void onFirstFrame() override;
    void onFrame() override;

    void nextPage();
    void previousPage();
    void loadTheCurrentPage();
    void loadingTheCurrentPage();
    void theNumberOfStickersOnScene();
    // Seconds from now to 23:59:59 today; the three numbers are not used.
    double getSecondsLeft(int hours, int minutes, int seconds);
    void countDownTimer();

    void describe(engine::Describer& d) override;
    static void describeStatics(engine::Describer& d);
    static void resetStatics() {
        currentPageOnStickerAlbum = 0;
        loadOnlyOnce = true;
    }

private:
    int pageCount() const { return static_cast<int>(_stickerBackgrounds.size()); }
    bool isPage(int page) const { return page >= 0 && page < pageCount(); }
    void showLook(int page);
    void showPage(int page);
    void turnTo(int page);
    void theCurrentPage();
    bool bookShown() const;
};
