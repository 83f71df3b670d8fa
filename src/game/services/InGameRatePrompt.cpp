/*
 * Decides when to ask for a rating and puts the question on screen. requestShow counts a finished
 * quiz, then tests the stored answer, the days of use, the quiz count and the gap since the last
 * showing; if all agree, the grown-ups' check opens, and passing it opens the dialog. openNow goes
 * straight to the dialog. dialogOpen_ covers the check and the dialog together, so only one prompt
 * is up at a time. rated and declined store an answer that stops later requests, while dismissed
 * only logs.
 */
#include "game/services/InGameRatePrompt.h"

#include <limits>

#include "engine/Closable.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/services/Overlay.h"
#include "game/services/RatePromptDialog.h"

namespace game {

namespace {

using overlay::element;

engine::Text& label(engine::World& world, engine::GameObject& parent, std::string name,
                    std::string text, engine::Vec2 at, float size) {
    return overlay::label(world, parent, std::move(name), std::move(text), at, size, 16);
}

// Taking the operation as a member pointer lets one helper serve the close control and the three
// choices.
engine::GameObject& button(engine::World& world, engine::GameObject& parent, std::string name,
                           const std::string& sprite, engine::Vec2 at, engine::Vec2 size,
                           RatePromptDialog& dialog, void (RatePromptDialog::*op)()) {
    engine::GameObject& o = element(world, parent, std::move(name), at, size);
    overlay::picture(o, sprite);
    o.addComponent<engine::Button>().bind(dialog, op);
    return o;
}

// Stays at the largest value, because signed overflow is undefined and a wrapped count would drop
// below the minimum again.
std::int32_t addOne(std::int32_t v) {
    return v == std::numeric_limits<std::int32_t>::max() ? v : v + 1;
}

}  // namespace

InGameRatePrompt::InGameRatePrompt(engine::ProgressStore& ownStore, RatePromptSettings settings)
    : store_(ownStore), settings_(std::move(settings)) {}

InGameRatePrompt::~InGameRatePrompt() = default;

// Counts days from 1 January 1970, which is day 0, so that two dates can be subtracted. Years are
// taken to start in March, which puts the leap day at the very end; January and February therefore
// belong to the year before.
std::int32_t InGameRatePrompt::dayNumber(const engine::DateTime& date) {
    // Days from the civil calendar, after Howard Hinnant's public-domain algorithm.
    const int y = date.year - (date.month <= 2 ? 1 : 0);
    // Integer division rounds towards zero, so negative years are shifted first: -1 becomes -400
    // and lands in era -1, with yoe 399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // March becomes 0, January 10 and February 11.
    const int mp = (date.month + 9) % 12;
    // Days before the month, then the day: 1 April has mp 1, so 155 / 5 + 0 = 31, the length of
    // March.
    const int doy = (153 * mp + 2) / 5 + date.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1 January 1970, era 4 and doe 135080 give 584388 +
    // 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

InGameRatePrompt::Answer InGameRatePrompt::answer() {
    // rated and declined store the enum's own values, so these numbers must stay in step with
    // Answer. Any other number reads as no answer.
    switch (store_.getInt(kAnswer)) {
        case 1:
            return Answer::Rated;
        case 2:
            return Answer::Declined;
        default:
            return Answer::None;
    }
}

void InGameRatePrompt::requestShow(engine::World& world) {
    engine::Log& log = world.log();
    const std::int32_t today = dayNumber(world.clock().now());
    if (!store_.hasKey(kFirstDay)) store_.setInt(kFirstDay, today);
    // Counted ahead of every test, so a quiz still counts when the prompt is held back.
    const std::int32_t quizzes = addOne(store_.getInt(kFinishedQuizzes));
    store_.setInt(kFinishedQuizzes, quizzes);
    // The first day counts as day 1: first used on day 100, today 102, gives 3. The subtraction is
    // done in long long so that two distant 32-bit values cannot overflow.
    const long long dayOfUse = static_cast<long long>(today) - store_.getInt(kFirstDay) + 1;
    const std::string said = "rate prompt requested: ";

    switch (answer()) {
        case Answer::Rated:
            return log.write(said + "never again (already rated)");
        case Answer::Declined:
            return log.write(said + "never again (a grown-up said no)");
        case Answer::None:
            break;
    }
    if (dialogOpen_) return log.write(said + "already showing");
    if (settings_.storeUrl.empty()) return log.write(said + "never (no store address is set)");
    // Both minimums must be met; reaching one does not make up for the other.
    if (dayOfUse < settings_.minDaysOfUse || quizzes < settings_.minFinishedQuizzes) {
        return log.write(said + "not yet (day " + std::to_string(dayOfUse) + " of use, " +
                         std::to_string(quizzes) + " of " +
                         std::to_string(settings_.minFinishedQuizzes) + " quizzes)");
    }
    // Before the first showing there is no day to measure from, so the gap is not tested.
    if (store_.hasKey(kLastShownDay)) {
        const long long since = static_cast<long long>(today) - store_.getInt(kLastShownDay);
        // With a gap of 30 and a last showing on day 100, day 129 is refused and day 130 passes. A
        // clock set back gives a negative number, which is also below such a gap.
        if (since < settings_.daysBetweenShowings) {
            return log.write(said + "not yet (shown " + std::to_string(since) +
                             " days ago, at most once in " +
                             std::to_string(settings_.daysBetweenShowings) + " days)");
        }
    }
    log.write(said + "shown (day " + std::to_string(dayOfUse) + " of use, " +
              std::to_string(quizzes) + " quizzes)");
    // Stored as the check opens, whatever comes of it, so a check that is failed or closed still
    // starts the full wait.
    store_.setInt(kLastShownDay, today);
    openCheck(world);
    store_.setInt(kTimesShown, addOne(store_.getInt(kTimesShown)));
}

// Skips the check, the stored answer and the waiting times, and leaves the last shown day alone,
// so it does not delay the next automatic prompt.
void InGameRatePrompt::openNow(engine::World& world) {
    const std::string said = "rate prompt asked for by a grown-up: ";
    if (dialogOpen_) return world.log().write(said + "already showing");
    if (settings_.storeUrl.empty()) return world.log().write(said + "no store address is set");
    world.log().write(said + "shown");
    openDialog(world);
}

void InGameRatePrompt::rated(engine::World& world) {
    // Only a store page that opened counts as rated; otherwise it asks again another time.
    if (!world.platform().openUrl(settings_.storeUrl)) {
        world.log().write("rate prompt: the store page could not be opened; it will ask again");
        return;
    }
    store_.setInt(kAnswer, static_cast<std::int32_t>(Answer::Rated));
    world.log().write("rate prompt: rated; the store page was opened");
}

void InGameRatePrompt::declined(engine::World& world) {
    store_.setInt(kAnswer, static_cast<std::int32_t>(Answer::Declined));
    world.log().write("rate prompt: no, thanks; it will not ask again");
}

// Stores no answer, so a later request may ask again once the gap has passed.
void InGameRatePrompt::dismissed(engine::World& world, std::string_view why) {
    world.log().write("rate prompt: closed (" + std::string(why) + ")");
}

void InGameRatePrompt::openCheck(engine::World& world) {
    // Set before the check opens, so a request made while it is up is turned away.
    dialogOpen_ = true;
    std::weak_ptr<bool> token = alive_;
    // The callback outlives this call, so it keeps the world's address; the world has to be there
    // still when the answer comes.
    engine::World* w = &world;
    auto& check =
        game::openGrownUpCheck(world, settings_.check, [this, token, w](game::GrownUpAnswer a) {
            if (token.expired()) return;
            switch (a) {
                case game::GrownUpAnswer::Passed:
                    // Returns without dialogGone because the prompt is not over: the dialog takes
                    // the check's place. The other two answers end it.
                    return openDialog(*w);
                case game::GrownUpAnswer::Failed:
                    dismissed(*w, "the grown-up check was not passed");
                    break;
                case game::GrownUpAnswer::Closed:
                    dismissed(*w, "not now");
                    break;
            }
            dialogGone();
        });
    // Covers a check that goes with its scene before anyone answers, when the callback above does
    // not run.
    check.onDropped = [this, token] {
        if (!token.expired()) dialogGone();
    };
}

void InGameRatePrompt::openDialog(engine::World& world) {
    const RatePromptSettings& s = settings_;
    engine::GameObject& root = overlay::root(world, "Rate Prompt", s.sortOrder);
    // Added before the controls, since each of them is bound to this script.
    auto& dialog = root.addComponent<RatePromptDialog>();
    dialog.attach(*this, alive_);
    // Needed here as well, because openNow arrives without going through openCheck.
    dialogOpen_ = true;

    overlay::picture(element(world, root, "Backdrop", {0, 0}, {1600, 1000}), s.backdrop);
    engine::GameObject& panel = element(world, root, "Panel", {0, 0}, {1100, 644});
    overlay::picture(panel, s.panel);
    engine::GameObject& close = button(world, panel, "Close", s.closeIcon, {500, 270}, {128, 128},
                                       dialog, &RatePromptDialog::later);
    root.addComponent<engine::Closable>().closeControl = close.getComponent<engine::Button>();

    label(world, panel, "Title", "Do you enjoy Sum Stars?", {0, 190}, engine::textSize::large)
        .bold = true;
    engine::Text& why =
        label(world, panel, "Why", "A rating in the store helps other families find it.", {0, 50},
              engine::textSize::small);
    // Three text heights tall, to leave room for the sentence to wrap.
    why.gameObject().getComponent<engine::RectTransform>()->size = {900,
                                                                    engine::textSize::small * 3};
    struct Choice {
        const char* name;
        const char* text;
        const std::string* sprite;
        void (RatePromptDialog::*op)();
        float x;
    };
    // The close control above runs the same operation as "Not now". With centres 340 apart and a
    // width of 300, the buttons have gaps of 40.
    for (const Choice& c :
         {Choice{"Rate", "Rate it", &s.rateButton, &RatePromptDialog::rate, -340},
          Choice{"Not Now", "Not now", &s.laterButton, &RatePromptDialog::later, 0},
          Choice{"No Thanks", "No, thanks", &s.neverButton, &RatePromptDialog::never, 340}}) {
        engine::GameObject& b =
            button(world, panel, c.name, *c.sprite, {c.x, -130}, {300, 109}, dialog, c.op);
        label(world, b, "Label", c.text, {0, 0}, engine::textSize::body).bold = true;
    }
}

}  // namespace game
