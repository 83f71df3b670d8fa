#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include "game/Registry.h"
#include "scenes/BuildList.h"
#include "scenes/StarParts.h"

namespace testing_support {

namespace {

game::HouseAdSettings houseAds() {
    const scenes::HouseAdContent c = scenes::houseAdContent();
    game::HouseAdSettings s;
    s.art = c.art;
    s.title = c.title;
    s.tagline = c.tagline;
    s.storeUrl = c.storeUrl;
    s.rewardedUnits = c.rewardedUnits;
    return s;
}

game::RatePromptSettings ratePromptSettings() {
    game::RatePromptSettings s;
    s.storeUrl = scenes::rateStoreAddress();
    return s;
}

}  // namespace

GameWorld::GameWorld(engine::DateTime start, engine::PlatformKind kind)
    : GameWorld(Options{.start = start, .kind = kind}) {}

GameWorld::GameWorld(Options options)
    : ads_(houseAds()),
      ratePrompt_(rateStore_, ratePromptSettings()),
      world_(options.scenes ? std::move(*options.scenes) : scenes::buildList(), services(options)),
      driver_(world_, clock_, platform_) {
    clock_.set(options.start);
    platform_.setKind(options.kind);
    game::registerStatics(world_);
    if (options.seed) world_.random().seed(*options.seed);
    if (options.profiles) world_.provide<game::Profiles>(*options.profiles);
    world_.start(options.firstScene);
}

// Runs before the world is made, so that its scene starts on the class-wide
// fields of a fresh run.
engine::Services GameWorld::services(const Options& options) {
    game::resetStatics();
    for (const auto& [key, value] : options.stored) store_.write(key, value);
    engine::Services s;
    s.store = &store_;
    s.clock = &clock_;
    s.platform = &platform_;
    s.exporter = &exporter_;
    s.audio = options.audio;
    s.ads = options.ads ? options.ads : &ads_;
    s.ratePrompt = options.ratePrompt ? options.ratePrompt : &ratePrompt_;
    return s;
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
