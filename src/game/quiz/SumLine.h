#pragma once

#include <array>

#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"

// The sum's line of the quiz and of the race: each operand in digit images either side of
// the sign, which is drawn in the digits' style beside the label that carries it as text.
namespace sumLine {

// Slots 0 to 2 hold the first operand, right-aligned against the sign; slots 3 to 5 the
// second, left-aligned after it.
using Slots = std::array<engine::Ref<engine::GameObject>, 6>;
using Digits = std::array<engine::Sprite, 10>;  // element d shows the digit d

// Shows two operands of 0 to 999 in their slots, hiding the slots they leave empty.
void showOperands(const Slots& slots, const Digits& digits, int first, int second);
// Shows the sign, +1 or -1, on its label and its picture.
void showSign(const engine::Ref<engine::Text>& label, const engine::Ref<engine::Image>& picture,
              const engine::Sprite& plus, const engine::Sprite& minus, int sign);

}  // namespace sumLine
