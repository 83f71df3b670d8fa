#include "platform/houseads/HouseAdCard.h"

#include <cmath>

#include "engine/World.h"

namespace platform {

namespace {
// Sums of 1/60 s drift a little below the whole seconds they should reach.
constexpr double kSlack = 1e-4;
}  // namespace

HouseAdCard::~HouseAdCard() {
    if (onGone) onGone();
}

int HouseAdCard::secondsLeft() const {
    const double left = static_cast<double>(countdown) - elapsed_;
    return left <= kSlack ? 0 : static_cast<int>(std::ceil(left - kSlack));
}

void HouseAdCard::onFrame() {
    if (finished_) return;
    // Unscaled: a paused game (time scale 0) must not freeze the card.
    const double dt = world().unscaledDeltaTime();
    elapsed_ += dt;
    if (engine::GameObject* c = closeButton.get();
        c && !c->activeSelf() && elapsed_ + kSlack >= closeAfter)
        c->setActive(true);
    if (rewarded) {
        if (secondsLeft() == 0) {
            finish(engine::AdCompletion::Completed);
            return;
        }
        if (engine::Text* t = countdownText.get()) t->text = std::to_string(secondsLeft());
    }
    engine::Button* b = grownUpButton.get();
    if (b && b->pressed && !storeOpened_) {
        held_ += dt;
        if (held_ + kSlack >= holdSeconds) {
            storeOpened_ = true;
            if (!storeUrl.empty()) world().platform().openUrl(storeUrl);
            if (onStoreOpened) onStoreOpened();
        }
    } else {
        held_ = 0;
    }
}

void HouseAdCard::close() {
    if (finished_) return;
    finish(rewarded ? engine::AdCompletion::Skipped : engine::AdCompletion::Completed);
}

void HouseAdCard::finish(engine::AdCompletion completion) {
    finished_ = true;
    world().destroy(gameObject());
    if (onFinish) onFinish(completion);
}

void HouseAdCard::describe(engine::Describer& d) {
    d.op("close", &HouseAdCard::close);
    d.field("unitId", unitId);
    d.field("rewarded", rewarded);
    d.field("closeAfter", closeAfter);
    d.field("countdown", countdown);
    d.field("closeButton", closeButton);
    d.field("countdownText", countdownText);
    d.field("grownUpButton", grownUpButton);
}

}  // namespace platform
