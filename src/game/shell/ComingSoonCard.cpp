/*
 * Shows one of the scene's cards by its index and hides them together; opening a card does not
 * close one that is already open.
 */
#include "game/shell/ComingSoonCard.h"

void ComingSoonCard::open(int which) {
    if (which < 0 || static_cast<std::size_t>(which) >= cards.size()) return;
    // The reference can be empty even for a valid index, so it is tested before use.
    if (engine::GameObject* o = cards[static_cast<std::size_t>(which)].get()) o->setActive(true);
}

void ComingSoonCard::close() {
    for (const engine::Ref<engine::GameObject>& card : cards)
        if (engine::GameObject* o = card.get()) o->setActive(false);
}

void ComingSoonCard::describe(engine::Describer& d) {
    d.op("open", &ComingSoonCard::open);
    d.op("close", &ComingSoonCard::close);
    d.field("cards", cards);
}
