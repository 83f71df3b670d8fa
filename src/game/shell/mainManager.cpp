#include "game/shell/mainManager.h"

#include "engine/GameObject.h"
#include "engine/World.h"

void mainManager::onCreate() {
    if (!image) image = gameObject().getComponent<engine::Image>();
}

void mainManager::onFirstFrame() {
    if (engine::Image* img = image.get()) img->sprite = theImageOn;
}

void mainManager::onFrame() {
    const float dt = world().deltaTime();
    elapsed += dt;
    if (changes_ >= 2 || elapsed < kFrom || elapsed > kTo) return;
    if (engine::Image* img = image.get()) img->sprite = changes_ == 0 ? theImageOff : theImageOn;
    ++changes_;
    elapsed = dt;
}

void mainManager::describe(engine::Describer& d) {
    d.field("theImageOn", theImageOn);
    d.field("theImageOff", theImageOff);
    d.field("elapsed", elapsed);
    d.field("image", image);
}
