#include "game/shell/ChildPicker.h"

#include "engine/World.h"
#include "game/common/AudioManager.h"
#include "game/common/PlayClock.h"
#include "game/common/SceneNames.h"
#include "game/services/Profiles.h"

void ChildPicker::choose(int slot) {
    if (!game::profiles(world()).child(slot)) {
        world().log().write("ChildPicker: no child in slot " + std::to_string(slot));
        return;
    }
    // A child whose time is up for the day does not play on as a brother or a
    // sister: a grown-up decides.
    if (slot != game::profiles(world()).current() && PlayClock::timeIsUp(world())) {
        engine::Ref<ChildPicker> self(this);
        game::openGrownUpCheck(world(), checkLook, [self, slot](game::GrownUpAnswer answer) {
            ChildPicker* p = self.get();
            if (p && answer == game::GrownUpAnswer::Passed) p->playAs(slot);
        });
        return;
    }
    playAs(slot);
}

void ChildPicker::playAs(int slot) {
    if (!game::profiles(world()).choose(slot)) {
        world().log().write("ChildPicker: no child in slot " + std::to_string(slot));
        return;
    }
    playAsChosen(world());
}

void ChildPicker::playAsChosen(engine::World& world) {
    if (engine::ProgressStore* store = game::profiles(world).chosenStore()) world.setStore(*store);
    // The kept sound player set its defaults in the first child's store only.
    if (AudioManager* sounds = AudioManager::find(world)) sounds->switchesOnWhereUnset();
    // Every class-wide count goes back to its start, to be read again from this
    // child's own store as the menu loads, as on a fresh start of the game.
    world.resetStatics();
    world.loadScene(sceneNames::MainMenu);
}

void ChildPicker::addChild() {
    engine::Ref<ChildPicker> self(this);
    game::openGrownUpCheck(world(), checkLook, [self](game::GrownUpAnswer answer) {
        ChildPicker* p = self.get();
        if (!p || answer != game::GrownUpAnswer::Passed) return;
        if (!game::profiles(p->world()).add()) {
            p->world().log().write("ChildPicker: no room for a child");
            return;
        }
        p->world().loadScene(sceneNames::ChildPicker);
    });
}

void ChildPicker::switchChild() { world().loadScene(sceneNames::ChildPicker); }

void ChildPicker::describe(engine::Describer& d) {
    d.op("choose", &ChildPicker::choose);
    d.op("addChild", &ChildPicker::addChild);
    d.op("switchChild", &ChildPicker::switchChild);
}
