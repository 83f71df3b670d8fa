#include "game/common/SceneManagerSystem.h"

#include "engine/World.h"
#include "game/common/SceneNames.h"
#include "game/common/StoreKeys.h"
#include "game/common/StoredCount.h"

SceneManagerSystem::~SceneManagerSystem() {
    if (instance == this) instance = nullptr;
}

void SceneManagerSystem::onCreate() { audioPlay = AudioManager::find(world()); }

void SceneManagerSystem::onFirstFrame() {
    if (instance && instance != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
    world().keepAcrossLoads(gameObject());
}

void SceneManagerSystem::step(int by) {
    sceneNames::loadStep(world(), by);
    if (AudioManager* a = audioPlay.get()) a->PlayEffect("Button");
    addToStoredCount(world(), keys::NumberOfTimesPlayed, 1);
}

void SceneManagerSystem::PreviousLevel() { step(-1); }
void SceneManagerSystem::NextLevel() { step(+1); }

void SceneManagerSystem::describeStatics(engine::Describer& d) {
    d.field("musicToggle", musicToggle);
    d.field("soundToggle", soundToggle);
}

void SceneManagerSystem::describe(engine::Describer& d) {
    d.op("PreviousLevel", &SceneManagerSystem::PreviousLevel);
    d.op("NextLevel", &SceneManagerSystem::NextLevel);
    d.field("audioPlay", audioPlay);
    describeStatics(d);
}
