#pragma once

#include "engine/World.h"

namespace scenes {

// The grown-ups' corner over the whole canvas, hidden until the grown-ups' check is passed:
// a tab for each child, the shown child's progress page, the export and the way to the
// settings. Add it before the panels that open over it.
void addGrownUpsCornerPanel(engine::World& world, engine::GameObject& canvas);

}  // namespace scenes
