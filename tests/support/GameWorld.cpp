#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/Registry.h"
#include "game/ads/AdsInitializer.h"
#include "game/results/BonusStarManagerScript.h"
#include "game/results/starAchievementManager.h"
#include "game/shell/PlaySession.h"
#include "scenes/BuildList.h"
#include "scenes/Common.h"
#include "scenes/StarParts.h"

namespace testing_support {

namespace {

bool sceneHolds(engine::World& world, std::string_view className) {
    bool found = false;
    std::vector<engine::GameObject*> stack(world.sceneRoots().begin(), world.sceneRoots().end());
    while (!stack.empty() && !found) {
        engine::GameObject* o = stack.back();
        stack.pop_back();
        if (o->getComponent(className)) found = true;
        for (engine::GameObject* c : o->children()) stack.push_back(c);
    }
    return found;
}

platform::HouseAdSettings houseAds() {
    const scenes::HouseAdContent c = scenes::houseAdContent();
    platform::HouseAdSettings s;
    s.art = c.art;
    s.title = c.title;
    s.tagline = c.tagline;
    s.storeUrl = c.storeUrl;
    s.rewardedUnits = c.rewardedUnits;
    return s;
}

platform::RatePromptSettings ratePromptSettings() {
    platform::RatePromptSettings s;
    s.storeUrl = scenes::rateStoreAddress();
    return s;
}

engine::Services servicesOf(engine::MemoryStore& store, platform::SettableClock& clock,
                            engine::RecordingPlatform& platform, platform::HouseAdService& ads,
                            platform::InGameRatePrompt& rate) {
    resetAllGameStatics();
    engine::Services s;
    s.store = &store;
    s.clock = &clock;
    s.platform = &platform;
    s.ads = &ads;
    s.ratePrompt = &rate;
    return s;
}

}  // namespace

void resetAllGameStatics() {
    resetGameStatics();
    starAchievementManager::canPurchase = false;
    BonusStarManagerScript::got5StarsBool = false;
}

engine::SceneList sceneListWithMenuParts() {
    const engine::SceneList game = scenes::buildList();
    engine::SceneList list;
    for (int i = 0; i < game.size(); ++i) {
        engine::SceneBuilder build = game.at(i)->build;
        if (i == 0) {
            build = [inner = build](engine::World& w) {
                inner(w);
                engine::GameObject* canvas = nullptr;
                for (engine::GameObject* r : w.sceneRoots())
                    if (r->getComponent<engine::Canvas>()) canvas = r;
                if (!sceneHolds(w, "starAchievementManager") && canvas)
                    scenes::addStarCounter(w, *canvas);
                if (!sceneHolds(w, "BonusStarManagerScript") && canvas)
                    scenes::addBonusStarPanel(w, *canvas);
                if (!sceneHolds(w, "AdsInitializer")) scenes::addAdComponents(w);
            };
        }
        list.add(game.at(i)->name, std::move(build));
    }
    return list;
}

GameWorld::GameWorld(engine::DateTime start, engine::PlatformKind kind)
    : ads_(houseAds()),
      ratePrompt_(rateStore_, ratePromptSettings()),
      world_(sceneListWithMenuParts(), servicesOf(store_, clock_, platform_, ads_, ratePrompt_)),
      driver_(world_, clock_, platform_) {
    clock_.set(start);
    platform_.setKind(kind);
    game::registerStatics(world_);
    world_.start(0);
}

std::string GameWorld::say(std::string_view command) {
    std::vector<std::string> extra;
    return driver_.handle(command, extra).value_or("");
}

std::string GameWorld::value(std::string_view command) {
    const std::string a = say(command);
    if (a.rfind("ok ", 0) == 0) return a.substr(3);
    ADD_FAILURE() << command << " answered: " << a;
    return {};
}

void GameWorld::run(std::string_view command) {
    const std::string a = say(command);
    if (a != "ok") ADD_FAILURE() << command << " answered: " << a;
}

std::vector<std::string> GameWorld::log() { return world_.log().takeRecent(); }

std::vector<std::string> GameWorld::sounds() { return world_.takeSoundsPlayed(); }

void GameWorld::finishQuiz(int passed, int asked) {
    run("set GameManager.passedFirstTimeCounter " + std::to_string(passed));
    run("set GameManager.totalQuestionsAsked " + std::to_string(asked));
    run("load 4");
    run("frames 1");
}

}  // namespace testing_support
