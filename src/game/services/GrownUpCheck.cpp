#include "game/services/GrownUpCheck.h"

#include <cstdint>

#include "engine/Closable.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/services/Overlay.h"

namespace game {

namespace {

using overlay::picture;

// The questions, numbered: a first factor of 11 to 99 that is no multiple of ten
// (nine in each of nine tens), times a second of 2 to 9. A parent works them out
// in their head; a young child does not, and ten times a number is too easy.
constexpr int kFirsts = 81;
constexpr int kSeconds = 8;
constexpr int kQuestions = kFirsts * kSeconds;

int firstOf(int question) {
    const int k = question / kSeconds;
    return 10 * (k / 9 + 1) + k % 9 + 1;
}
int secondOf(int question) { return 2 + question % kSeconds; }

// The number of the question a world asked last, kept with the world across
// scene loads and children, so that two checks running never ask the same.
class LastQuestion final : public engine::Behaviour<LastQuestion> {
public:
    static constexpr const char* kClassName = "GrownUpCheckLastQuestion";
    int question = -1;
    void describe(engine::Describer& d) override { d.field("question", question); }
};

LastQuestion& lastQuestion(engine::World& world) {
    if (auto* last = world.findComponent<LastQuestion>(true)) return *last;
    engine::GameObject& keeper = world.createObject("Grown-up Check Last Question");
    world.keepAcrossLoads(keeper);
    return keeper.addComponent<LastQuestion>();
}

// The sticker book seeds the shared generator with the date, so the draws that
// follow it are the same all day. The frames the game has run, which no child
// can count, turn the draw, and the question stays uniform.
int drawQuestion(engine::World& world) {
    LastQuestion& last = lastQuestion(world);
    const int turn = static_cast<int>(world.frameCount() % static_cast<std::uint64_t>(kQuestions));
    int q = (world.random().range(0, kQuestions - 1) + turn) % kQuestions;
    if (q == last.question) q = (q + world.random().range(1, kQuestions - 1)) % kQuestions;
    last.question = q;
    return q;
}

engine::Text& label(engine::World& world, engine::GameObject& parent, std::string name,
                    std::string text, engine::Vec2 at, float size, float width) {
    engine::GameObject& o =
        engine::createElement(world, parent, std::move(name), at, {width, size * 1.4f});
    auto& t = o.addComponent<engine::Text>();
    t.text = std::move(text);
    t.size = size;
    t.bold = true;
    return t;
}

engine::Button& button(engine::World& world, engine::GameObject& parent, std::string name,
                       const std::string& sprite, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject& o = engine::createElement(world, parent, std::move(name), at, size);
    picture(o, sprite);
    return o.addComponent<engine::Button>();
}

}  // namespace

GrownUpCheck::~GrownUpCheck() {
    if (!ended_ && onDropped) onDropped();
}

void GrownUpCheck::showEntry() {
    if (engine::Text* t = entryText.get()) t->text = entry.empty() ? "?" : entry;
}

void GrownUpCheck::digit(int d) {
    if (ended_ || d < 0 || d > 9 || entry.size() >= kMaxDigits) return;
    entry += static_cast<char>('0' + d);
    showEntry();
}

void GrownUpCheck::erase() {
    if (ended_ || entry.empty()) return;
    entry.pop_back();
    showEntry();
}

void GrownUpCheck::confirm() {
    if (ended_ || entry.empty()) return;
    const bool asked = first > 0 && second > 0;
    end(asked && entry == std::to_string(first * second) ? GrownUpAnswer::Passed
                                                         : GrownUpAnswer::Failed);
}

void GrownUpCheck::close() {
    if (!ended_) end(GrownUpAnswer::Closed);
}

void GrownUpCheck::end(GrownUpAnswer answer) {
    ended_ = true;
    world().destroy(gameObject());
    // Moved out first: the call may open another overlay or end its owner.
    std::function<void(GrownUpAnswer)> report = std::move(onAnswer);
    onAnswer = nullptr;
    if (report) report(answer);
}

void GrownUpCheck::describe(engine::Describer& d) {
    d.op("digit", &GrownUpCheck::digit);
    d.op("erase", &GrownUpCheck::erase);
    d.op("confirm", &GrownUpCheck::confirm);
    d.op("close", &GrownUpCheck::close);
    d.field("first", first);
    d.field("second", second);
    d.field("entry", entry);
    d.field("sumText", sumText);
    d.field("entryText", entryText);
}

GrownUpCheck& openGrownUpCheck(engine::World& world, const GrownUpCheckLook& look,
                               std::function<void(GrownUpAnswer)> onAnswer) {
    const int question = drawQuestion(world);
    engine::GameObject& root = overlay::root(world, "Grown-up Check", look.sortOrder);
    auto& check = root.addComponent<GrownUpCheck>();
    check.first = firstOf(question);
    check.second = secondOf(question);
    check.onAnswer = std::move(onAnswer);

    // The backdrop catches every tap, so nothing below reacts.
    picture(engine::createElement(world, root, "Backdrop", {0, 0}, {1600, 1000}), look.backdrop);
    engine::GameObject& panel = engine::createElement(world, root, "Panel", {0, 0}, {1100, 644});
    picture(panel, look.panel);
    engine::Button& close = button(world, panel, "Close", look.closeIcon, {500, 270}, {128, 128});
    close.bind(check, &GrownUpCheck::close);
    root.addComponent<engine::Closable>().closeControl = &close;

    label(world, panel, "Title", "For grown-ups", {0, 230}, engine::textSize::large, 800);
    check.sumText =
        &label(world, panel, "Sum",
               std::to_string(check.first) + " × " + std::to_string(check.second) + " = ",
               {-90, 120}, engine::textSize::large, 420);
    engine::Text& entry =
        label(world, panel, "Entry", "?", {190, 120}, engine::textSize::huge, 260);
    check.entryText = &entry;
    for (int k = 0; k < 10; ++k) {
        const int d = (k + 1) % 10;  // 1 to 9, then 0
        const engine::Vec2 at{-390.0f + 130.0f * static_cast<float>(k % 5),
                              k < 5 ? -60.0f : -190.0f};
        engine::Button& key =
            button(world, panel, "Key " + std::to_string(d), look.key, at, {120, 120});
        key.bind(check, &GrownUpCheck::digit, d);
        label(world, key.gameObject(), "Digit", std::to_string(d), {0, 0}, engine::textSize::large,
              100);
    }
    engine::Button& erase = button(world, panel, "Erase", look.key, {300, -60}, {120, 120});
    erase.bind(check, &GrownUpCheck::erase);
    picture(engine::createElement(world, erase.gameObject(), "Icon", {0, 0}, {90, 90}),
            look.eraseIcon)
        .catchesPointer = false;
    engine::Button& ok = button(world, panel, "OK", look.okButton, {350, -190}, {260, 120});
    ok.bind(check, &GrownUpCheck::confirm);
    label(world, ok.gameObject(), "Label", "OK", {0, 0}, engine::textSize::body, 200);
    return check;
}

}  // namespace game
