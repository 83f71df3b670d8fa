#pragma once

#include <array>

#include "engine/GameObject.h"
#include "engine/Ui.h"

// The four answer tiles of the quiz and of the race: each a button with a label, and a tick
// and a cross shown with the green and the red, so that right and wrong never rest on colour
// alone.
namespace answerTiles {

inline constexpr engine::Color kRight = engine::Color::green();
inline constexpr engine::Color kWrong = engine::Color::red();
inline constexpr engine::Color kPlain = engine::Color::white();

using Marks = std::array<engine::Ref<engine::GameObject>, 4>;

// Paints tile `i`'s face, with its tick shown for a right one and its cross for a wrong one.
void paint(engine::Button* tile, const Marks& ticks, const Marks& crosses, int i,
           engine::Color color);
// The number a tile's label shows; -1 when it shows none.
int shownNumber(const engine::Text* label);

// No one answers a sum in its first quarter of a second: a tap that soon is a second tap
// meant for the sum before (a double tap on a right answer), landing on the new sum's tile
// under the finger, and is no answer at all.
inline constexpr double kUnseenSeconds = 0.25;
// Whether a sum shown at `shownAt` is still too new at `now` (both on the game clock) for a
// tap to answer it: shown for less than `seconds`, with a little slack for the clock's
// rounding over the frames.
bool tooNew(double shownAt, double now, double seconds = kUnseenSeconds);

// The one of four given by a tile's index, 0 to 3.
template <class T>
T& pick(int i, T& first, T& second, T& third, T& fourth) {
    const std::array<T*, 4> all = {&first, &second, &third, &fourth};
    return *all[static_cast<std::size_t>(i & 3)];
}

}  // namespace answerTiles
