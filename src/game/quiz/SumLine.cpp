#include "game/quiz/SumLine.h"

#include <string>

namespace sumLine {

namespace {

void showDigit(const engine::Ref<engine::GameObject>& slot, const Digits& digits, char digit) {
    engine::GameObject* o = slot.get();
    if (!o) return;
    o->setActive(true);
    if (auto* img = o->getComponent<engine::Image>())
        img->sprite = digits[static_cast<std::size_t>(digit - '0')];
}

}  // namespace

void showOperands(const Slots& slots, const Digits& digits, int first, int second) {
    for (const auto& slot : slots) engine::show(slot, false);
    const std::string a = std::to_string(first);
    for (std::size_t k = 0; k < a.size() && k < 3; ++k)
        showDigit(slots[2 - k], digits, a[a.size() - 1 - k]);
    const std::string b = std::to_string(second);
    for (std::size_t k = 0; k < b.size() && k < 3; ++k) showDigit(slots[3 + k], digits, b[k]);
}

void showSign(const engine::Ref<engine::Text>& label, const engine::Ref<engine::Image>& picture,
              const engine::Sprite& plus, const engine::Sprite& minus, int sign) {
    engine::setText(label, sign > 0 ? "+" : "-");
    if (engine::Image* img = picture.get()) img->sprite = sign > 0 ? plus : minus;
}

}  // namespace sumLine
