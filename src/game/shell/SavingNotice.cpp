/*
 * Asks the store each frame whether it can save, and shows the card the first time it cannot.
 */
#include "game/shell/SavingNotice.h"

#include "engine/World.h"

void SavingNotice::onCreate() { world().keepAcrossLoads(gameObject()); }

void SavingNotice::onFrame() {
    // Testing told first means the store is not asked again after the notice.
    if (told || world().store().canSave()) return;
    told = true;
    world().log().write("SavingNotice: progress cannot be saved right now; told the player");
    if (engine::GameObject* c = card.get()) c->setActive(true);
}

// Leaves told set, so a closed card does not come back.
void SavingNotice::Close() {
    if (engine::GameObject* c = card.get()) c->setActive(false);
}

void SavingNotice::describe(engine::Describer& d) {
    d.op("Close", &SavingNotice::Close);
    d.field("card", card);
    d.field("told", told);
}
