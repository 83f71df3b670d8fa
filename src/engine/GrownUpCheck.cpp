/*
 * Builds and runs an overlay that asks for the product of two numbers. `openGrownUpCheck` creates
 * the canvas, panel and keys, and binds each button by name to an operation that `describe`
 * registers. Key presses build up `entry`, and `confirm` or `close` leads to `end`, which destroys
 * the overlay and reports the outcome once. If the component is destroyed before that, its
 * destructor calls `onDropped` instead.
 */
#include "engine/GrownUpCheck.h"

#include <array>

#include "engine/Closable.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

namespace {

// Products a parent works out in their head and a young child does not.
constexpr std::array<std::array<int, 2>, 5> kProducts = {
    {{14, 6}, {23, 4}, {17, 8}, {26, 7}, {19, 5}}};

// Adds the image that also makes the object touchable, as hit testing looks for an `Image`.
Image& picture(GameObject& object, const std::string& sprite) {
    auto& image = object.addComponent<Image>();
    image.sprite.asset = sprite;
    return image;
}

// The box is 1.4 times as high as the text size, so a size of 50 gets a height of 70.
Text& label(World& world, GameObject& parent, std::string name, std::string text, Vec2 at,
            float size, float width) {
    GameObject& o = createElement(world, parent, std::move(name), at, {width, size * 1.4f});
    auto& t = o.addComponent<Text>();
    t.text = std::move(text);
    t.size = size;
    t.bold = true;
    return t;
}

// Image and button share one object, so a hit on the picture finds its button at once.
Button& button(World& world, GameObject& parent, std::string name, const std::string& sprite,
               Vec2 at, Vec2 size) {
    GameObject& o = createElement(world, parent, std::move(name), at, size);
    picture(o, sprite);
    return o.addComponent<Button>();
}

}  // namespace

// After `end` has run, `ended_` is true and nothing is reported here, so an answer and a drop
// never both arrive.
GrownUpCheck::~GrownUpCheck() {
    if (!ended_ && onDropped) onDropped();
}

void GrownUpCheck::showEntry() {
    if (Text* t = entryText.get()) t->text = entry.empty() ? "?" : entry;
}

// Ignores input once the check has ended or the entry is full. Three digits are enough for the
// largest product in the table, 26 × 7 = 182.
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
    // An empty entry does not count as an answer, so pressing OK too early leaves the check open.
    if (ended_ || entry.empty()) return;
    // Compared as text: for 14 × 6 the entry has to be exactly "84".
    end(entry == std::to_string(first * second) ? GrownUpAnswer::Passed : GrownUpAnswer::Failed);
}

void GrownUpCheck::close() {
    if (!ended_) end(GrownUpAnswer::Closed);
}

void GrownUpCheck::end(GrownUpAnswer answer) {
    // Set before anything else, so that further key presses are ignored and the destructor stays
    // silent.
    ended_ = true;
    world().destroy(gameObject());
    // Moved out first: the call may open another overlay or end its owner.
    std::function<void(GrownUpAnswer)> report = std::move(onAnswer);
    onAnswer = nullptr;
    if (report) report(answer);
}

// The operation names must match the strings given to `bind` in `openGrownUpCheck`.
void GrownUpCheck::describe(Describer& d) {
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

GrownUpCheck& openGrownUpCheck(World& world, const GrownUpCheckLook& look, int question,
                               std::function<void(GrownUpAnswer)> onAnswer) {
    GameObject& root = world.createObject("Grown-up Check");
    root.addComponent<Canvas>().sortOrder = look.sortOrder;
    root.addComponent<RectTransform>().size = {Canvas::kDesignWidth, Canvas::kDesignHeight};
    auto& check = root.addComponent<GrownUpCheck>();
    // Maps any int to a row. For negatives, -1 gives 0 and -2 gives 1; adding 1 before negating
    // keeps the lowest int from overflowing. A question of 7 picks row 2, which is 17 × 8.
    const std::size_t which =
        static_cast<std::size_t>(question < 0 ? -(question + 1) : question) % kProducts.size();
    check.first = kProducts[which][0];
    check.second = kProducts[which][1];
    check.onAnswer = std::move(onAnswer);

    // The backdrop catches every tap, so nothing below reacts.
    picture(createElement(world, root, "Backdrop", {0, 0}, {1600, 1000}), look.backdrop);
    GameObject& panel = createElement(world, root, "Panel", {0, 0}, {1100, 644});
    picture(panel, look.panel);
    Button& close = button(world, panel, "Close", look.closeIcon, {500, 270}, {128, 128});
    close.bind(check, "close");
    // Names the close button as the control through which the overlay is closed.
    root.addComponent<Closable>().closeControl = &close;

    label(world, panel, "Title", "For grown-ups", {0, 230}, textSize::large, 800);
    check.sumText =
        &label(world, panel, "Sum",
               std::to_string(check.first) + " × " + std::to_string(check.second) + " = ",
               {-90, 120}, textSize::large, 420);
    Text& entry = label(world, panel, "Entry", "?", {190, 120}, textSize::huge, 260);
    // Kept so that `showEntry` can update the text as digits come and go.
    check.entryText = &entry;
    for (int k = 0; k < 10; ++k) {
        const int d = (k + 1) % 10;  // 1 to 9, then 0
        // Two rows of five, 130 apart: 1 starts the upper row at x = -390, and 0 ends the lower
        // one at x = 130.
        const Vec2 at{-390.0f + 130.0f * static_cast<float>(k % 5), k < 5 ? -60.0f : -190.0f};
        Button& key = button(world, panel, "Key " + std::to_string(d), look.key, at, {120, 120});
        // All ten keys share one operation and differ only in the bound digit.
        key.bind(check, "digit", d);
        label(world, key.gameObject(), "Digit", std::to_string(d), {0, 0}, textSize::large, 100);
    }
    Button& erase = button(world, panel, "Erase", look.key, {300, -60}, {120, 120});
    erase.bind(check, "erase");
    // The icon lies over the key, so it lets the pointer through and the hit lands on the key
    // itself.
    picture(createElement(world, erase.gameObject(), "Icon", {0, 0}, {90, 90}), look.eraseIcon)
        .catchesPointer = false;
    Button& ok = button(world, panel, "OK", look.okButton, {350, -190}, {260, 120});
    ok.bind(check, "confirm");
    label(world, ok.gameObject(), "Label", "OK", {0, 0}, textSize::body, 200);
    return check;
}

}  // namespace engine
