#include "game/common/PlayClock.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"
#include "game/common/SceneNames.h"
#include "game/common/StoreKeys.h"
#include "game/common/StoredCount.h"
#include "game/services/Profiles.h"

namespace {

std::string today(engine::World& world) { return keys::isoDay(world.clock().now()); }

}  // namespace

std::pair<std::string, engine::StoredValue> PlayClock::takeUnsaved(engine::World& world) {
    const float whole = std::floor(std::max(0.0f, unsavedSeconds));
    unsavedSeconds -= whole;
    return addedCount(world, keys::secondsPlayedKey(world.clock().now()),
                      static_cast<long long>(whole));
}

int PlayClock::limitMinutes(engine::ProgressStore& store) {
    const int stored = store.getInt(keys::DailyLimitMinutes);
    for (int minutes : kLimits)
        if (minutes == stored) return minutes;
    return 0;
}

bool PlayClock::timeIsUp(engine::World& world) {
    engine::ProgressStore& store = world.store();
    const int minutes = limitMinutes(store);
    if (minutes == 0 || store.getString(keys::LimitLiftedOn) == today(world)) return false;
    const long long played = storedCount(world, keys::secondsPlayedKey(world.clock().now()));
    return played + static_cast<long long>(unsavedSeconds) >= 60LL * minutes;
}

void PlayClock::save() {
    if (unsavedSeconds < 1) return;
    auto [key, value] = takeUnsaved(world());
    world().store().write(key, value);
}

void PlayClock::onFirstFrame() {
    save();
    startTime();
    engine::show(goodbyeCard, false);
    if (guardsQuiz) sayGoodbyeIfTimeIsUp();
}

void PlayClock::onFrame() {
    // The card ends the day's play: time spent reading it is not play.
    engine::GameObject* card = goodbyeCard.get();
    if (!card || !card->activeSelf()) unsavedSeconds += world().deltaTime();
}

bool PlayClock::sayGoodbyeIfTimeIsUp() {
    if (!timeIsUp(world())) return false;
    engine::show(goodbyeCard, true);
    // Nothing of a quiz or a race that did not begin moves on under the card.
    if (guardsQuiz) {
        world().setTimeScale(0);
        stoppedTime = true;
    }
    return true;
}

void PlayClock::goodbye() {
    save();
    startTime();
    const bool many = game::profiles(world()).children().size() > 1;
    world().loadScene(many ? sceneNames::ChildPicker : sceneNames::MainMenu);
}

void PlayClock::letPlayOn() {
    engine::Ref<PlayClock> self(this);
    game::openGrownUpCheck(world(), checkLook, [self](game::GrownUpAnswer answer) {
        PlayClock* c = self.get();
        if (!c || answer != game::GrownUpAnswer::Passed) return;
        c->world().store().setString(keys::LimitLiftedOn, today(c->world()));
        engine::show(c->goodbyeCard, false);
        c->startTime();
    });
}

void PlayClock::startTime() {
    if (!stoppedTime) return;
    world().setTimeScale(1);
    stoppedTime = false;
}

void PlayClock::describe(engine::Describer& d) {
    d.op("goodbye", &PlayClock::goodbye);
    d.op("letPlayOn", &PlayClock::letPlayOn);
    d.field("goodbyeCard", goodbyeCard);
    d.field("guardsQuiz", guardsQuiz);
    describeStatics(d);
}

void PlayClock::describeStatics(engine::Describer& d) {
    d.field("unsavedSeconds", unsavedSeconds, 0.0f, 86400.0f);
    d.field("stoppedTime", stoppedTime);
}
