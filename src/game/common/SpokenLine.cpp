#include "game/common/SpokenLine.h"

#include "engine/World.h"
#include "game/common/Speech.h"

void SpokenLine::onShown() {
    if (Speech* speech = Speech::find(world())) speech->sayLine(line);
}

void SpokenLine::describe(engine::Describer& d) { d.field("line", line); }
