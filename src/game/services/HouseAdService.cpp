/*
 * Answers the ad calls from local settings and builds the card on screen. Results are not called
 * back from inside initialize, load or show: they are posted to queue_, and update delivers them.
 * A unit must be loaded after a successful initialize before show accepts it; show only notes the
 * request in pending_, and update then opens the card. showing_ is held from the accepted show
 * until the card's callbacks release it, and cardNumber_ tells them whether their card is still
 * the current one.
 */
#include "game/services/HouseAdService.h"

#include <algorithm>
#include <cmath>

#include "engine/Closable.h"
#include "engine/World.h"
#include "game/services/HouseAdCard.h"
#include "game/services/Overlay.h"

namespace game {

using engine::AdError;

namespace {

using overlay::element;
using overlay::picture;

engine::Text& label(engine::World& world, engine::GameObject& parent, std::string name,
                    std::string text, engine::Vec2 at, float size) {
    return overlay::label(world, parent, std::move(name), std::move(text), at, size, 12);
}

}  // namespace

HouseAdService::~HouseAdService() = default;

bool HouseAdService::isLoaded(std::string_view unitId) const {
    // The set's std::less<> lets a string_view be looked up without building a string.
    return loaded_.find(unitId) != loaded_.end();
}

bool HouseAdService::isRewarded(std::string_view unitId) const {
    return std::find(settings.rewardedUnits.begin(), settings.rewardedUnits.end(), unitId) !=
           settings.rewardedUnits.end();
}

void HouseAdService::initialize(std::string_view gameId, bool testMode,
                                engine::AdListener<engine::AdStartListener> listener) {
    auto fail = [&](AdError error, std::string message) {
        // The posted function copies all it uses, since it runs from update when this call's
        // locals are gone. The listener is fetched at delivery and skipped if it is null by then.
        queue_.post([listener, error, message] {
            if (auto* l = listener.get()) l->OnInitializationFailed(error, message);
        });
    };
    if (settings.failStartUp)
        return fail(AdError::InternalError, "house ads are set to fail start-up");
    if (gameId.empty()) return fail(AdError::InvalidArgument, "no game id");
    // Set at once, not when the listener hears of it, so a load made right after this call is
    // accepted.
    initialized_ = true;
    testMode_ = testMode;
    queue_.post([listener] {
        if (auto* l = listener.get()) l->OnInitializationComplete();
    });
}

void HouseAdService::load(std::string_view unitId,
                          engine::AdListener<engine::AdLoadListener> listener) {
    // Owned copy: the caller's view need not last until the queued notice is delivered.
    std::string id(unitId);
    auto fail = [&](AdError error, std::string message) {
        queue_.post([listener, id, error, message] {
            if (auto* l = listener.get()) l->OnAdFailedToLoad(id, error, message);
        });
    };
    if (!initialized_) return fail(AdError::NotInitialized, "the ad service has not started");
    if (id.empty()) return fail(AdError::InvalidArgument, "no ad unit id");
    if (settings.failLoads)
        return fail(AdError::InternalError, "house ads are set to fail every load");
    // Either art or a title is enough for a card; only when both are empty is there no fill.
    if (settings.art.empty() && settings.title.empty())
        return fail(AdError::NoFill, "there is no house ad to show");
    // A set, so loading the same unit twice before a showing still gives one showing. isLoaded is
    // true from here on, before OnAdLoaded is delivered.
    loaded_.insert(id);
    queue_.post([listener, id] {
        if (auto* l = listener.get()) l->OnAdLoaded(id);
    });
}

void HouseAdService::show(std::string_view unitId,
                          engine::AdListener<engine::AdShowListener> listener) {
    std::string id(unitId);
    auto fail = [&](AdError error, std::string message) {
        queue_.post([listener, id, error, message] {
            if (auto* l = listener.get()) l->OnShowFailure(id, error, message);
        });
    };
    if (!initialized_) return fail(AdError::NotInitialized, "the ad service has not started");
    if (id.empty()) return fail(AdError::InvalidArgument, "no ad unit id");
    // The refusals down to failShows come before the unit is taken out of loaded_, so a unit
    // refused here stays loaded for another try.
    if (showing_) return fail(AdError::AlreadyShowing, "another ad is on screen");
    if (settings.failShows)
        return fail(AdError::InternalError, "house ads are set to fail every showing");
    auto it = loaded_.find(id);
    if (it == loaded_.end()) return fail(AdError::NotReady, "ad unit " + id + " is not loaded");
    loaded_.erase(it);
    // Set here and not in openCard, so that a second show before the next update is refused
    // instead of overwriting pending_.
    showing_ = true;
    pending_ = PendingShow{id, listener};
}

void HouseAdService::update(engine::World& world) {
    // Notices go out before the card is built, so the OnShowStart that openCard posts waits for a
    // later update.
    queue_.deliver();
    if (pending_) {
        // Moved out and cleared first, so each request opens one card and openCard does not read
        // from pending_ while it works.
        PendingShow show = std::move(*pending_);
        pending_.reset();
        openCard(world, show);
    }
}

void HouseAdService::openCard(engine::World& world, const PendingShow& show) {
    const HouseAdSettings& s = settings;
    const bool rewarded = isRewarded(show.unitId);
    // The callbacks below keep this number. If card 1 is destroyed after card 2 has opened, its
    // onGone compares 1 with 2 and leaves showing_ alone.
    const std::uint64_t number = ++cardNumber_;

    engine::GameObject& root = overlay::root(world, "House Ad", s.sortOrder);
    world.keepAcrossLoads(root);

    // The backdrop catches every tap, so nothing of the game below reacts.
    picture(element(world, root, "Backdrop", {0, 0}, {1600, 1000}), s.backdrop);

    engine::GameObject& card = element(world, root, "Card", {0, 0}, {1200, 703});
    picture(card, s.panel);
    auto& art = picture(element(world, card, "Art", {-320, 20}, {400, 400}), s.art);
    art.preserveAspect = true;
    engine::Text& title = label(world, card, "Title", s.title, {200, 170}, engine::textSize::large);
    title.bold = true;
    if (!s.tagline.empty())
        label(world, card, "Tagline", s.tagline, {200, 70}, engine::textSize::body);

    // Stays null without a store address, and then there is no button to bind. The binding waits
    // until the card script exists, further down.
    engine::GameObject* grownUps = nullptr;
    if (!s.storeUrl.empty()) {
        grownUps = &element(world, card, "Grown-ups", {120, -170}, {400, 145});
        picture(*grownUps, s.grownUpButton);
        grownUps->addComponent<engine::Button>();
        label(world, *grownUps, "Label", "For grown-ups", {0, 0}, engine::textSize::body).bold =
            true;
    }

    if (testMode_) {
        engine::GameObject& badge = element(world, card, "Test Ad Badge", {-420, 290}, {250, 91});
        // The badge is only decoration and must not take taps; the same goes for the countdown
        // disc and the ring.
        picture(badge, s.badge).catchesPointer = false;
        engine::Text& t = label(world, badge, "Label", "TEST AD", {0, 0}, engine::textSize::small);
        t.bold = true;
        t.color = engine::Color::white();
    }

    engine::Text* countdown = nullptr;
    if (rewarded) {
        engine::GameObject& disc = element(world, card, "Countdown", {440, -170}, {180, 180});
        picture(disc, s.countdownDisc).catchesPointer = false;
        countdown = &label(world, disc, "Seconds", "", {0, 0}, engine::textSize::huge);
        countdown->bold = true;
    }

    constexpr engine::Vec2 kCloseAt{560, 310};
    engine::GameObject& close = element(world, card, "Close", kCloseAt, {128, 128});
    picture(close, s.closeIcon);
    // The close control and the ring share one spot and are never meant to show together: the
    // control starts inactive, and HouseAdCard::onFrame swaps them once closeAfter has passed.
    close.setActive(false);
    // Where the close control will appear, a ring and the seconds until it does.
    engine::GameObject& ring = element(world, card, "Close Countdown", kCloseAt, {128, 128});
    engine::Image& ringImage =
        picture(ring, s.closeRing.empty() ? std::string() : s.closeRing.back());
    ringImage.catchesPointer = false;
    engine::Text& ringText = label(world, ring, "Seconds", "", {0, 0}, engine::textSize::body);
    ringText.bold = true;
    ringText.gameObject().getComponent<engine::RectTransform>()->size = {90, 70};

    // The script sits on the root, so when finish destroys its own object the backdrop and the
    // panel go with it.
    auto& cardScript = root.addComponent<HouseAdCard>();
    cardScript.unitId = show.unitId;
    cardScript.rewarded = rewarded;
    cardScript.closeAfter = s.closeAfterSeconds;
    cardScript.countdown = s.rewardedSeconds;
    cardScript.storeUrl = s.storeUrl;
    cardScript.checkLook = s.check;
    cardScript.ringSprites = s.closeRing;
    cardScript.closeButton = &close;
    cardScript.closeRing = &ring;
    cardScript.closeRingImage = &ringImage;
    cardScript.closeRingText = &ringText;
    // Null for an interstitial; the script tests it before writing the digits.
    cardScript.countdownText = countdown;
    if (grownUps) {
        engine::Button* b = grownUps->getComponent<engine::Button>();
        b->bind(cardScript, &HouseAdCard::askGrownUp);
        cardScript.grownUpButton = b;
    }
    engine::Button& closeButton = close.addComponent<engine::Button>();
    closeButton.bind(cardScript, &HouseAdCard::close);
    root.addComponent<engine::Closable>().closeControl = &closeButton;
    // Filled in now so that the digits are not blank before the first onFrame: with the default
    // settings, 10 and 5.
    if (countdown) countdown->text = std::to_string(cardScript.secondsLeft());
    ringText.text = std::to_string(cardScript.closeSecondsLeft());

    // alive_ is owned by the service alone, so the token expires with it. Each callback tests the
    // token before it touches the service through this.
    std::weak_ptr<bool> token = alive_;
    const std::string id = show.unitId;
    const auto listener = show.listener;
    cardScript.onFinish = [this, token, id, listener, number](engine::AdCompletion completion) {
        if (token.expired()) return;
        // Released at once while the notice is queued, so a listener may call show from inside
        // OnShowComplete.
        if (cardNumber_ == number) showing_ = false;
        queue_.post([listener, id, completion] {
            if (auto* l = listener.get()) l->OnShowComplete(id, completion);
        });
    };
    // A click is only reported; the card stays open and showing_ stays set.
    cardScript.onStoreOpened = [this, token, id, listener] {
        if (token.expired()) return;
        queue_.post([listener, id] {
            if (auto* l = listener.get()) l->OnShowClick(id);
        });
    };
    // Runs from the card's destructor, so it also covers a card removed without finish. Otherwise
    // showing_ would stay set and further shows would be refused as AlreadyShowing.
    cardScript.onGone = [this, token, number] {
        if (!token.expired() && cardNumber_ == number) showing_ = false;
    };

    queue_.post([listener, id] {
        if (auto* l = listener.get()) l->OnShowStart(id);
    });
}

}  // namespace game
