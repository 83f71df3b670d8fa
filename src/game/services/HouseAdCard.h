#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/AdService.h"
#include "engine/Component.h"
#include "engine/Ui.h"
#include "game/services/GrownUpCheck.h"

namespace game {

// The full-screen card of a house ad while it is shown. The close control
// appears after a few seconds; until then a ring in its place shows how long
// is left. A rewarded card counts down in big digits and completes by itself
// at zero, and closing it before then skips it. The store button asks for the
// grown-ups' check; a grown-up who passes it reaches the title's store page.
class HouseAdCard final : public engine::Behaviour<HouseAdCard> {
public:
    static constexpr const char* kClassName = "HouseAdCard";

    std::string unitId;
    bool rewarded = false;
    float closeAfter = 5;
    float countdown = 10;
    std::string storeUrl;
    game::GrownUpCheckLook checkLook;
    // The ring's pictures from empty to full; the one shown matches the time left.
    std::vector<std::string> ringSprites;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Button> grownUpButton;
    engine::Ref<engine::GameObject> closeRing;
    engine::Ref<engine::Image> closeRingImage;
    engine::Ref<engine::Text> closeRingText;

    // Set by the service that opened the card.
    std::function<void(engine::AdCompletion)> onFinish;
    std::function<void()> onStoreOpened;
    std::function<void()> onGone;

    HouseAdCard() = default;
    // A copy is a new card: it does not report to the first card's service.
    HouseAdCard(const HouseAdCard& o)
        : Behaviour<HouseAdCard>(o),
          unitId(o.unitId),
          rewarded(o.rewarded),
          closeAfter(o.closeAfter),
          countdown(o.countdown),
          storeUrl(o.storeUrl),
          checkLook(o.checkLook),
          ringSprites(o.ringSprites) {}
    ~HouseAdCard() override;

    void onFrame() override;
    void close();
    // Opens the grown-ups' check in front of the store page.
    void askGrownUp();

    double elapsed() const { return elapsed_; }
    bool finished() const { return finished_; }
    int secondsLeft() const;
    // Whole seconds until the close control shows.
    int closeSecondsLeft() const;

    void describe(engine::Describer& d) override;

private:
    void finish(engine::AdCompletion completion);
    void showCloseRing();
    void openStorePage();

    double elapsed_ = 0;
    bool finished_ = false;
    engine::Ref<engine::GameObject> check_;
};

}  // namespace game
