#include "game/quiz/AnswerTiles.h"

#include <charconv>
#include <string>

namespace answerTiles {

void paint(engine::Button* tile, const Marks& ticks, const Marks& crosses, int i,
           engine::Color color) {
    if (tile)
        if (auto* img = tile->gameObject().getComponent<engine::Image>()) img->color = color;
    const std::size_t at = static_cast<std::size_t>(i & 3);
    engine::show(ticks[at], color == kRight);
    engine::show(crosses[at], color == kWrong);
}

int shownNumber(const engine::Text* label) {
    const std::string shown = label ? label->text : std::string();
    int value = -1;
    std::from_chars(shown.data(), shown.data() + shown.size(), value);
    return value;
}

bool tooNew(double shownAt, double now, double seconds) { return now - shownAt < seconds - 0.001; }

}  // namespace answerTiles
