#include "scenes/MissedSumsParts.h"

#include <string>

#include "game/quiz/MistakeBook.h"
#include "scenes/Common.h"

namespace scenes {

namespace {

constexpr engine::Vec2 kCardAt{-608, 255};
// The card picture's own shape.
constexpr engine::Vec2 kCardSize{380, 428};
constexpr float kLineHeight = 48;
// Large enough to read at a glance, small enough for "100 + 100 = 200" on the card.
constexpr float kSumSize = 40;
constexpr float kTextWidth = 300;

}  // namespace

MistakeBook& addMissedSums(engine::World& w, engine::GameObject& canvas) {
    MistakeBook& book = w.createObject("MistakeBook").addComponent<MistakeBook>();

    engine::GameObject& card =
        picture(w, canvas, "MissedCard", art::ui("panel_tall"), kCardAt, kCardSize);
    engine::Text& title = label(w, card, "MissedTitle", "Let's try again", engine::textSize::small,
                                {0, 166}, {kTextWidth, 50});
    title.bold = true;
    for (int i = 0; i < MistakeBook::kShown; ++i) {
        engine::Text& line =
            label(w, card, "MissedSum" + std::to_string(i), "", kSumSize,
                  {0, 112 - kLineHeight * static_cast<float>(i)}, {kTextWidth, 46});
        line.bold = true;
        book.lines[static_cast<std::size_t>(i)] = &line;
    }
    book.moreLine =
        &label(w, card, "MissedMore", "", engine::textSize::small, {0, -172}, {kTextWidth, 40});
    book.missedPanel = &card;
    card.setActive(false);

    engine::Button& practise = wordButton(w, canvas, "PractiseButton", art::ui("button_orange"),
                                          "Practise my mistakes", {600, 215}, {380, 138}, 34);
    practise.bind(book, &MistakeBook::practise);
    book.practiseButton = &practise.gameObject();
    practise.gameObject().setActive(false);
    return book;
}

}  // namespace scenes
