#include "game/wardrobe/MonsterIdle.h"

#include <algorithm>

#include "engine/World.h"

// The first move comes after half a pause, so that a child who has just
// arrived sees one soon.
void MonsterIdle::onFirstFrame() { sinceMove_ = every / 2; }

void MonsterIdle::onFrame() {
    sinceMove_ += world().deltaTime();
    if (engine::GameObject* eyes = shut_.get(); eyes && sinceMove_ >= blinkSeconds) {
        eyes->setActive(false);
        shut_ = nullptr;
    }
    const int count = static_cast<int>(std::min(motions.size(), eyelids.size()));
    if (count == 0 || sinceMove_ < every) return;
    sinceMove_ = 0;
    // The next monster in turn that is shown; hidden ones (a quiz pack's
    // others) are passed over.
    for (int tries = 0; tries < count; ++tries) {
        const int turn = moves_++;
        const std::size_t who = static_cast<std::size_t>(turn % count);
        engine::Animator* motion = motions[who].get();
        engine::GameObject* eyes = eyelids[who].get();
        if (!motion || !motion->gameObject().activeInHierarchy() || !eyes) continue;
        // Every eighth move a hop, shifting each round so that all take turns.
        if ((turn + turn / count) % 8 == 7) {
            motion->setTrigger("idle");
        } else {
            eyes->setActive(true);
            shut_ = eyes;
        }
        return;
    }
}

void MonsterIdle::describe(engine::Describer& d) {
    d.field("motions", motions);
    d.field("eyelids", eyelids);
    d.field("every", every);
    d.field("blinkSeconds", blinkSeconds);
}
