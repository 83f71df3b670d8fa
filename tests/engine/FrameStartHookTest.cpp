#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"

namespace {

// An ad service that only notes when the world asks it to do its frame's work.
class NotingAds final : public engine::AdService {
public:
    std::vector<std::string>* out = nullptr;
    void initialize(std::string_view, bool, engine::AdListener<engine::AdStartListener>) override {}
    void load(std::string_view, engine::AdListener<engine::AdLoadListener>) override {}
    void show(std::string_view, engine::AdListener<engine::AdShowListener>) override {}
    void setBannerPosition(engine::BannerPosition) override {}
    void update(engine::World&) override { out->push_back("ads"); }
};

}  // namespace

// Services do their frame's work at the start of phase 0, the ad service first,
// then the others in the order they asked; a scene they ask for opens in that
// same frame, so a service's own screen is built before anything else runs.
TEST(FrameStartHooks, RunAtTheStartOfEveryFrameBeforeASceneLoad) {
    std::vector<std::string> calls;
    NotingAds ads;
    ads.out = &calls;
    engine::SceneList list;
    list.add("first", [](engine::World&) {});
    list.add("second", [&](engine::World&) { calls.push_back("build second"); });
    engine::Services services;
    services.ads = &ads;
    engine::World world(std::move(list), services);
    world.setPhaseObserver([&](engine::Phase p) {
        if (p == engine::Phase::SceneChange) calls.push_back("phase 0");
        if (p == engine::Phase::FirstFrame) calls.push_back("phase 1");
    });
    bool openSecond = false;
    world.addFrameStartHook([&](engine::World& w) {
        calls.push_back("hook a");
        if (openSecond) w.loadScene("second");
        openSecond = false;
    });
    world.addFrameStartHook([&](engine::World&) { calls.push_back("hook b"); });
    world.start(0);
    EXPECT_TRUE(calls.empty()) << "starting a scene runs no frame";

    world.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"phase 0", "ads", "hook a", "hook b", "phase 1"}));
    calls.clear();
    openSecond = true;
    world.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"phase 0", "ads", "hook a", "hook b", "build second",
                                               "phase 1"}));
    EXPECT_EQ(world.sceneName(), "second");
}
