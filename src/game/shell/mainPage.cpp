#include "game/shell/mainPage.h"

#include "engine/GameObject.h"
#include "engine/World.h"

void mainPage::onCreate() {
    if (!image) image = gameObject().getComponent<engine::Image>();
}

void mainPage::onFirstFrame() {
    if (engine::Image* img = image.get()) img->sprite = imageOn;
}

void mainPage::onFrame() {
    engine::Image* img = image.get();
    if (!img) return;
    timer -= world().deltaTime();
    if (timer > 0) return;
    if (img->sprite == imageOn) {
        img->sprite = imageOff;
    } else if (img->sprite == imageOff) {
        img->sprite = imageOn;
    } else {
        return;
    }
    timer = delay;
}

void mainPage::describe(engine::Describer& d) {
    d.field("imageOn", imageOn);
    d.field("imageOff", imageOff);
    d.field("timer", timer);
    d.field("delay", delay);
    d.field("image", image);
}
