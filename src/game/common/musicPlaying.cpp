#include "game/common/musicPlaying.h"

#include "engine/World.h"

musicPlaying::~musicPlaying() {
    if (instance == this) instance = nullptr;
}

void musicPlaying::onCreate() {
    source = gameObject().getComponent<engine::AudioSource>();
    if (instance && instance != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
    world().keepAcrossLoads(gameObject());
    if (engine::AudioSource* s = source.get(); s && s->clip.empty()) s->clip = musicForGame;
}

void musicPlaying::onFrame() {
    engine::AudioSource* s = source.get();
    if (!s) return;
    auto shown = [](const engine::Ref<engine::GameObject>& o) {
        return o && o->activeInHierarchy();
    };
    // Starting a tune that already plays would restart it every frame.
    if (shown(MusicIsOn)) {
        s->setMute(true);
        if (!s->isPlaying()) s->play();
    }
    if (shown(MusicIsOff)) {
        s->setMute(false);
        if (!s->isPlaying()) s->play();
    }
}

void musicPlaying::describe(engine::Describer& d) {
    d.field("source", source);
    d.field("musicForGame", musicForGame);
    d.field("MusicIsOn", MusicIsOn);
    d.field("MusicIsOff", MusicIsOff);
}
