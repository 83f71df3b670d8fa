#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ui.h"

// Opens and closes the sticker book, and picks the day's stickers for its shop.
class stickerManager final : public engine::Behaviour<stickerManager> {
public:
    static constexpr const char* kClassName = "stickerManager";
    static constexpr int kDraws = 10;
    static constexpr int kShown = 8;
    // A draw v from 0 to 1 picks the smallest design j with v <= (j + 1) * kStep.
    static constexpr float kStep = 0.003831418f;

    engine::Ref<engine::GameObject> _openCloseStickerBook;
    engine::Ref<engine::GameObject> _theStickerBook;
    engine::Ref<engine::GameObject> _backPageButton;
    engine::Ref<engine::GameObject> _forwardPageButton;
    // The shop items, index = design number.
    std::vector<engine::Ref<engine::GameObject>> _Stickers;
    std::vector<int> theImagesCounter;
    std::vector<int> theStickersToShow = std::vector<int>(kDraws, 0);
    engine::Ref<engine::GameObject> StickerBookButton;
    engine::Ref<engine::GameObject> CollectorBookButton;
    engine::Ref<engine::GameObject> theCloseStickerButton;
    engine::Ref<engine::GameObject> theBlackBackGround;
    // The places on the shop's tray, left to right, where the day's items sit.
    std::vector<engine::Ref<engine::GameObject>> shopSlots;
    // The price under each place: what the item lying there charges.
    std::vector<engine::Ref<engine::Text>> shopPrices;
    // What the open book hides under its pages (the menu's background), so
    // that it is neither drawn nor kept in memory while the book covers it.
    std::vector<engine::Ref<engine::GameObject>> coveredByTheBook;
    // The star total as the book shows it while the shop is open.
    engine::Ref<engine::Text> theStarTotal;

    stickerManager();

    void onCreate() override;
    void onFrame() override;

    void stickerBookButton();
    void selectStickersToBuy();

    void describe(engine::Describer& d) override;

private:
    void showTheDaysItems();
};
