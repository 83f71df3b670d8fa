/*
 * Runs one open card frame by frame. Unscaled time adds up in elapsed_, and the close control, the
 * ring and the rewarded countdown are all worked out from it. A tap on close and the end of a
 * rewarded countdown both go through finish, and finished_ then turns later frames and taps away.
 * The store page is reached only by passing the grown-ups' check, which check_ ties to the card.
 */
#include "game/services/HouseAdCard.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace game {

namespace {
// Sums of 1/60 s drift a little below the whole seconds they should reach.
constexpr double kSlack = 1e-4;
}  // namespace

HouseAdCard::~HouseAdCard() {
    if (onGone) onGone();
}

namespace {
// Rounds up, so a second shows until it is used up: 4.2 left gives 5. The slack absorbs drift:
// 3.00005 left gives 3, where a bare ceil would give 4.
int wholeSecondsLeft(double left) {
    return left <= kSlack ? 0 : static_cast<int>(std::ceil(left - kSlack));
}
}  // namespace

int HouseAdCard::secondsLeft() const {
    return wholeSecondsLeft(static_cast<double>(countdown) - elapsed_);
}

int HouseAdCard::closeSecondsLeft() const {
    return wholeSecondsLeft(static_cast<double>(closeAfter) - elapsed_);
}

void HouseAdCard::showCloseRing() {
    engine::GameObject* ring = closeRing.get();
    if (!ring || !ring->activeSelf()) return;
    const int left = closeSecondsLeft();
    if (engine::Text* t = closeRingText.get()) t->text = std::to_string(left);
    engine::Image* image = closeRingImage.get();
    if (!image || ringSprites.empty() || closeAfter <= 0) return;
    // The ring empties with the time left, a step at a time.
    const double share = std::clamp((closeAfter - elapsed_) / closeAfter, 0.0, 1.0);
    const auto steps = static_cast<double>(ringSprites.size() - 1);
    // With six pictures there are five steps: closeAfter 5 and 2 s gone make a share of 0.6, so
    // picture 3 of 0 to 5.
    const auto k = static_cast<std::size_t>(std::ceil(share * steps - kSlack));
    image->sprite.asset = ringSprites[std::min(k, ringSprites.size() - 1)];
}

void HouseAdCard::onFrame() {
    if (finished_) return;
    // Unscaled: a paused game (time scale 0) must not freeze the card.
    const double dt = world().unscaledDeltaTime();
    elapsed_ += dt;
    // The slack matches closeSecondsLeft, so the control appears on the frame its count reaches 0.
    if (engine::GameObject* c = closeButton.get();
        c && !c->activeSelf() && elapsed_ + kSlack >= closeAfter) {
        c->setActive(true);
        if (engine::GameObject* ring = closeRing.get()) ring->setActive(false);
    }
    showCloseRing();
    if (rewarded) {
        if (secondsLeft() == 0) {
            finish(engine::AdCompletion::Completed);
            return;
        }
        if (engine::Text* t = countdownText.get()) t->text = std::to_string(secondsLeft());
    }
}

void HouseAdCard::askGrownUp() {
    if (finished_ || check_) return;
    engine::Ref<HouseAdCard> self(this);
    game::GrownUpCheck& check =
        game::openGrownUpCheck(world(), checkLook, [self](game::GrownUpAnswer answer) {
            // The card is looked up again through the Ref, because the answer comes long after
            // this call and the card may have ended by then.
            HouseAdCard* card = self.get();
            if (card && !card->finished_ && answer == game::GrownUpAnswer::Passed)
                card->openStorePage();
        });
    // The card stays over a change of scene, and so does its check.
    world().keepAcrossLoads(check.gameObject());
    check_ = &check.gameObject();
}

void HouseAdCard::openStorePage() {
    if (storeUrl.empty()) return;
    // A click counts only when the store page opened.
    if (!world().platform().openUrl(storeUrl)) {
        world().log().write("house ad: the store page could not be opened");
        return;
    }
    if (onStoreOpened) onStoreOpened();
}

void HouseAdCard::close() {
    if (finished_) return;
    // Closing an interstitial is its normal end; only a rewarded card can be skipped.
    finish(rewarded ? engine::AdCompletion::Skipped : engine::AdCompletion::Completed);
}

void HouseAdCard::finish(engine::AdCompletion completion) {
    finished_ = true;
    // The check has a canvas of its own, so it has to be removed separately from the card.
    if (engine::GameObject* c = check_.get()) world().destroy(*c);
    world().destroy(gameObject());
    if (onFinish) onFinish(completion);
}

void HouseAdCard::describe(engine::Describer& d) {
    d.op("close", &HouseAdCard::close);
    d.op("askGrownUp", &HouseAdCard::askGrownUp);
    d.field("unitId", unitId);
    d.field("rewarded", rewarded);
    d.field("closeAfter", closeAfter);
    d.field("countdown", countdown);
    d.field("closeButton", closeButton);
    d.field("countdownText", countdownText);
    d.field("grownUpButton", grownUpButton);
    d.field("closeRing", closeRing);
    d.field("closeRingText", closeRingText);
}

}  // namespace game
