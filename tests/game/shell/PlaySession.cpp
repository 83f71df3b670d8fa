#include "game/shell/PlaySession.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/Registry.h"
#include "game/quiz/GameManager.h"
#include "game/quiz/dot.h"
#include "game/shell/SceneManagerSystem.h"
#include "scenes/BuildList.h"

namespace testing_support {

namespace {

engine::Services servicesOf(engine::MemoryStore& store, platform::SettableClock& clock,
                            engine::RecordingPlatform& platform, engine::AudioDevice* audio) {
    resetGameStatics();
    engine::Services s;
    s.store = &store;
    s.clock = &clock;
    s.platform = &platform;
    s.audio = audio;
    return s;
}

}  // namespace

void resetGameStatics() {
    GameManager::passedFirstTimeCounter = 0;
    GameManager::totalQuestionsAsked = 0;
    SceneManagerSystem::musicToggle = false;
    SceneManagerSystem::soundToggle = false;
    dot::questionCorrectAnimation = false;
}

PlaySession::PlaySession(engine::AudioDevice* audio)
    : world_(scenes::buildList(), servicesOf(store_, clock_, platform_, audio)),
      driver_(world_, clock_, platform_) {
    game::registerStatics(world_);
    world_.start(0);
}

std::string PlaySession::say(std::string_view command) {
    std::vector<std::string> extra;
    auto answer = driver_.handle(command, extra);
    return answer.value_or("");
}

std::string PlaySession::value(std::string_view command) {
    const std::string a = say(command);
    if (a.rfind("ok ", 0) == 0) return a.substr(3);
    ADD_FAILURE() << command << " answered: " << a;
    return {};
}

void PlaySession::run(std::string_view command) {
    const std::string a = say(command);
    if (a != "ok") ADD_FAILURE() << command << " answered: " << a;
}

std::vector<std::string> PlaySession::sounds() {
    std::vector<std::string> out;
    std::istringstream words(say("sounds"));
    std::string w;
    words >> w;  // "ok"
    while (words >> w) out.push_back(w);
    return out;
}

}  // namespace testing_support
