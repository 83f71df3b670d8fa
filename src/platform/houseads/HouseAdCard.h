#pragma once

#include <functional>
#include <string>

#include "engine/AdService.h"
#include "engine/Component.h"
#include "engine/Ui.h"

namespace platform {

// The full-screen card of a house ad while it is shown. The close control
// appears after a few seconds; a rewarded card counts down in big digits and
// completes by itself at zero, and closing it before then skips it. A grown-up
// who holds the store button long enough opens the store page of the title.
class HouseAdCard final : public engine::Behaviour<HouseAdCard> {
public:
    static constexpr const char* kClassName = "HouseAdCard";

    std::string unitId;
    bool rewarded = false;
    float closeAfter = 5;
    float countdown = 10;
    float holdSeconds = 2;
    std::string storeUrl;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Button> grownUpButton;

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
          holdSeconds(o.holdSeconds),
          storeUrl(o.storeUrl) {}
    ~HouseAdCard() override;

    void onFrame() override;
    void close();

    double elapsed() const { return elapsed_; }
    bool finished() const { return finished_; }
    int secondsLeft() const;

    void describe(engine::Describer& d) override;

private:
    void finish(engine::AdCompletion completion);

    double elapsed_ = 0;
    double held_ = 0;
    bool storeOpened_ = false;
    bool finished_ = false;
};

}  // namespace platform
