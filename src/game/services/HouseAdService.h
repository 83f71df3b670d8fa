#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AdService.h"
#include "game/services/GrownUpCheck.h"
#include "game/services/Overlay.h"

namespace game {

// What a house ad shows and how it behaves. The app fills in the card from the
// game's settings; the values here are only what an empty setting falls back to.
struct HouseAdSettings {
    // The other title of ours that the card shows.
    std::string art = "ui/book.svg";
    std::string title = "Another game from us";
    std::string tagline;
    std::string storeUrl;
    // Units that play as rewarded cards (with a countdown); all others are interstitials.
    std::vector<std::string> rewardedUnits;

    // The card's frame.
    std::string backdrop = "ui/backdrop.svg";
    std::string panel = "ui/panel_wide.svg";
    std::string closeIcon = "ui/close.svg";
    std::string badge = "ui/button_orange.svg";
    std::string grownUpButton = "ui/button_white.svg";
    std::string countdownDisc = "ui/card.svg";
    // The ring in the close control's place, from empty to full.
    std::vector<std::string> closeRing = {"ui/countdown_ring_0.svg", "ui/countdown_ring_1.svg",
                                          "ui/countdown_ring_2.svg", "ui/countdown_ring_3.svg",
                                          "ui/countdown_ring_4.svg", "ui/countdown_ring_5.svg"};
    // How the grown-ups' check looks: the game's own, which the app passes in.
    game::GrownUpCheckLook check;
    int sortOrder = 1000;

    float closeAfterSeconds = 5;
    float rewardedSeconds = 10;

    // Make every start-up, load or show fail, so that the game's failure paths run.
    bool failStartUp = false;
    bool failLoads = false;
    bool failShows = false;
};

// An ad service that needs no network: it shows a full-screen card for another
// title of ours from local art. It sends nothing anywhere and keeps nothing
// about the player. A unit is ready once loaded and is used up by a showing.
// It serves one world at a time and must outlive it.
class HouseAdService final : public engine::AdService {
public:
    explicit HouseAdService(HouseAdSettings settings = {}) : settings(std::move(settings)) {}
    ~HouseAdService() override;
    HouseAdService(const HouseAdService&) = delete;
    HouseAdService& operator=(const HouseAdService&) = delete;

    HouseAdSettings settings;

    void initialize(std::string_view gameId, bool testMode,
                    engine::AdListener<engine::AdStartListener> listener) override;
    void load(std::string_view unitId,
              engine::AdListener<engine::AdLoadListener> listener) override;
    void show(std::string_view unitId,
              engine::AdListener<engine::AdShowListener> listener) override;
    void setBannerPosition(engine::BannerPosition position) override { banner_ = position; }
    void update(engine::World& world) override;

    bool initialized() const { return initialized_; }
    bool testMode() const { return testMode_; }
    bool isLoaded(std::string_view unitId) const;
    // A card is on screen, or will be at the start of the next frame.
    bool showing() const { return showing_; }
    engine::BannerPosition bannerPosition() const { return banner_; }

private:
    struct PendingShow {
        std::string unitId;
        engine::AdListener<engine::AdShowListener> listener;
    };

    bool isRewarded(std::string_view unitId) const;
    void openCard(engine::World& world, const PendingShow& show);

    engine::NotificationQueue queue_;
    bool initialized_ = false;
    bool testMode_ = false;
    std::set<std::string, std::less<>> loaded_;
    std::optional<PendingShow> pending_;
    bool showing_ = false;
    // Which card is the current one, so that an old card's end does not touch a newer one.
    std::uint64_t cardNumber_ = 0;
    engine::BannerPosition banner_ = engine::BannerPosition::BottomCenter;
    // Lets a card that outlives this service (it should not) know not to call back.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
