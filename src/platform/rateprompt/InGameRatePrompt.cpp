#include "platform/rateprompt/InGameRatePrompt.h"

#include <array>
#include <limits>

#include "engine/Ui.h"
#include "engine/World.h"
#include "platform/houseads/Overlay.h"
#include "platform/rateprompt/RatePromptDialog.h"

namespace platform {

namespace {

// Sums a parent does in their head and a child of four to eight does not.
// Products, not sums: the game teaches children sums up to 200, so a sum
// would be no check at all; a child of four to eight does not multiply
// two-digit numbers.
constexpr std::array<std::array<int, 2>, 5> kGateSums = {
    {{14, 6}, {23, 4}, {17, 8}, {26, 7}, {19, 5}}};

using overlay::element;

engine::Text& label(engine::World& world, engine::GameObject& parent, std::string name,
                    std::string text, engine::Vec2 at, float size) {
    return overlay::label(world, parent, std::move(name), std::move(text), at, size, 16);
}

engine::GameObject& button(engine::World& world, engine::GameObject& parent, std::string name,
                           const std::string& sprite, engine::Vec2 at, engine::Vec2 size,
                           engine::Component& target, std::string op, engine::CallArg arg = {}) {
    engine::GameObject& o = element(world, parent, std::move(name), at, size);
    overlay::picture(o, sprite);
    o.addComponent<engine::Button>().bind(target, std::move(op), std::move(arg));
    return o;
}

std::int32_t addOne(std::int32_t v) {
    return v == std::numeric_limits<std::int32_t>::max() ? v : v + 1;
}

}  // namespace

InGameRatePrompt::InGameRatePrompt(engine::ProgressStore& ownStore, RatePromptSettings settings)
    : store_(ownStore), settings_(std::move(settings)) {}

InGameRatePrompt::~InGameRatePrompt() = default;

std::int32_t InGameRatePrompt::dayNumber(const engine::DateTime& date) {
    // Days from the civil calendar, after Howard Hinnant's public-domain algorithm.
    const int y = date.year - (date.month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int mp = (date.month + 9) % 12;
    const int doy = (153 * mp + 2) / 5 + date.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

InGameRatePrompt::Answer InGameRatePrompt::answer() {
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
    const std::int32_t quizzes = addOne(store_.getInt(kFinishedQuizzes));
    store_.setInt(kFinishedQuizzes, quizzes);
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
    if (dayOfUse < settings_.minDaysOfUse || quizzes < settings_.minFinishedQuizzes) {
        return log.write(said + "not yet (day " + std::to_string(dayOfUse) + " of use, " +
                         std::to_string(quizzes) + " of " +
                         std::to_string(settings_.minFinishedQuizzes) + " quizzes)");
    }
    if (store_.hasKey(kLastShownDay)) {
        const long long since = static_cast<long long>(today) - store_.getInt(kLastShownDay);
        if (since < settings_.daysBetweenShowings) {
            return log.write(said + "not yet (shown " + std::to_string(since) +
                             " days ago, at most once in " +
                             std::to_string(settings_.daysBetweenShowings) + " days)");
        }
    }
    log.write(said + "shown (day " + std::to_string(dayOfUse) + " of use, " +
              std::to_string(quizzes) + " quizzes)");
    store_.setInt(kLastShownDay, today);
    openDialog(world);
    store_.setInt(kTimesShown, addOne(store_.getInt(kTimesShown)));
}

void InGameRatePrompt::rated(engine::World& world) {
    store_.setInt(kAnswer, static_cast<std::int32_t>(Answer::Rated));
    world.log().write("rate prompt: rated; the store page was opened");
    world.platform().openUrl(settings_.storeUrl);
}

void InGameRatePrompt::declined(engine::World& world) {
    store_.setInt(kAnswer, static_cast<std::int32_t>(Answer::Declined));
    world.log().write("rate prompt: no, thanks; it will not ask again");
}

void InGameRatePrompt::dismissed(engine::World& world, std::string_view why) {
    world.log().write("rate prompt: closed (" + std::string(why) + ")");
}

void InGameRatePrompt::openDialog(engine::World& world) {
    const RatePromptSettings& s = settings_;
    const auto& sum =
        kGateSums[static_cast<std::size_t>(store_.getInt(kTimesShown)) % kGateSums.size()];

    engine::GameObject& root = overlay::root(world, "Rate Prompt", s.sortOrder);
    auto& dialog = root.addComponent<RatePromptDialog>();
    dialog.first = sum[0];
    dialog.second = sum[1];
    dialog.attach(*this, alive_);
    dialogOpen_ = true;

    overlay::picture(element(world, root, "Backdrop", {0, 0}, {1600, 1000}), s.backdrop);
    engine::GameObject& panel = element(world, root, "Panel", {0, 0}, {1100, 644});
    overlay::picture(panel, s.panel);
    button(world, panel, "Close", s.closeIcon, {500, 270}, {128, 128}, dialog, "later");

    engine::GameObject& gate = element(world, panel, "Grown-up Check", {0, 0}, {1100, 644});
    label(world, gate, "Title", "For grown-ups", {0, 230}, engine::textSize::large).bold = true;
    dialog.sumText =
        &label(world, gate, "Sum",
               std::to_string(dialog.first) + " × " + std::to_string(dialog.second) + " = ",
               {-90, 120}, engine::textSize::large);
    engine::Text& entry = label(world, gate, "Entry", "?", {190, 120}, engine::textSize::huge);
    entry.bold = true;
    dialog.entryText = &entry;
    for (int k = 0; k < 10; ++k) {
        const int d = (k + 1) % 10;  // 1 to 9, then 0
        const engine::Vec2 at{-390.0f + 130.0f * static_cast<float>(k % 5),
                              k < 5 ? -60.0f : -190.0f};
        engine::GameObject& key = button(world, gate, "Key " + std::to_string(d), s.key, at,
                                         {120, 120}, dialog, "digit", d);
        label(world, key, "Digit", std::to_string(d), {0, 0}, engine::textSize::large).bold = true;
    }
    button(world, gate, "Erase", s.key, {300, -60}, {120, 120}, dialog, "erase");
    overlay::picture(element(world, *gate.findChild("Erase"), "Icon", {0, 0}, {90, 90}),
                     s.eraseIcon);
    engine::GameObject& ok =
        button(world, gate, "OK", s.okButton, {350, -190}, {260, 120}, dialog, "confirm");
    label(world, ok, "Label", "OK", {0, 0}, engine::textSize::body).bold = true;

    engine::GameObject& ask = element(world, panel, "Question", {0, 0}, {1100, 644});
    label(world, ask, "Title", "Do you enjoy Sum Stars?", {0, 190}, engine::textSize::large).bold =
        true;
    engine::Text& why =
        label(world, ask, "Why", "A rating in the store helps other families find it.", {0, 50},
              engine::textSize::small);
    why.gameObject().getComponent<engine::RectTransform>()->size = {900,
                                                                    engine::textSize::small * 3};
    struct Choice {
        const char* name;
        const char* text;
        const std::string* sprite;
        const char* op;
        float x;
    };
    for (const Choice& c : {Choice{"Rate", "Rate it", &s.rateButton, "rate", -340},
                            Choice{"Not Now", "Not now", &s.laterButton, "later", 0},
                            Choice{"No Thanks", "No, thanks", &s.neverButton, "never", 340}}) {
        engine::GameObject& b =
            button(world, ask, c.name, *c.sprite, {c.x, -130}, {300, 109}, dialog, c.op);
        label(world, b, "Label", c.text, {0, 0}, engine::textSize::body).bold = true;
    }
    ask.setActive(false);
    dialog.gatePage = &gate;
    dialog.askPage = &ask;
}

}  // namespace platform
