#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/World.h"

namespace {

// Counts what reaches the device, to see restarts and stops.
class CountingAudio final : public engine::AudioDevice {
public:
    std::vector<std::string> played;
    int stops = 0;
    int play(const std::string& clip, float, float, bool, bool) override {
        played.push_back(clip);
        return static_cast<int>(played.size());
    }
    void stop(int) override { ++stops; }
    void setMuted(int, bool) override {}
    bool isPlaying(int) const override { return true; }
};

}  // namespace

TEST(Animator, BoolParametersDriveTheDrawingOnly) {
    engine::SceneList list;
    list.add("s", [](engine::World& w) {
        auto& fig = w.createObject("Figure");
        auto& anim = fig.addComponent<engine::Animator>();
        anim.rules.push_back({"jumping", engine::Tween::Bounce, 40, 0.5f, {0, 1}});
    });
    engine::World world(std::move(list));
    world.start(0);
    world.step();
    auto* anim = world.findComponent<engine::Animator>();
    EXPECT_FALSE(anim->getBool("jumping"));
    EXPECT_FALSE(anim->hasBool("jumping"));
    anim->setBool("jumping", true);
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
        world.step();
        highest = std::max(highest, anim->offset().y);
    }
    EXPECT_NEAR(highest, 40, 1);
    EXPECT_EQ(world.find("Figure")->transform.localPosition, (engine::Vec3{0, 0, 0}));
    anim->setBool("jumping", false);
    world.step();
    EXPECT_EQ(anim->offset().y, 0);
    anim->setTrigger("PlayStarTrigger");
    anim->setTrigger("PlayStarTrigger");
    EXPECT_EQ(anim->triggerCount("PlayStarTrigger"), 2);
}

TEST(Animator, ADrawerSlidesInWhileItsBoolHoldsAndRestsAtEitherEnd) {
    engine::SceneList list;
    list.add("s", [](engine::World& w) {
        auto& menu = w.createObject("Menu");
        auto& anim = menu.addComponent<engine::Animator>();
        anim.rules.push_back({"OpenWindow", engine::Tween::Drawer, 600, 0.5f, {1, 0}});
    });
    engine::World world(std::move(list));
    world.start(0);
    world.step();
    auto* anim = world.findComponent<engine::Animator>();
    EXPECT_EQ(anim->offset().x, 600) << "it starts out of place";
    EXPECT_EQ(anim->drawerIn("OpenWindow"), 0);

    anim->setBool("OpenWindow", true);
    float last = anim->offset().x;
    for (int i = 0; i < 30; ++i) {
        world.step();
        EXPECT_LE(anim->offset().x, last) << "it only moves inwards, frame " << i;
        last = anim->offset().x;
    }
    EXPECT_EQ(anim->drawerIn("OpenWindow"), 1);
    EXPECT_EQ(anim->offset().x, 0);
    for (int i = 0; i < 60; ++i) world.step();
    EXPECT_EQ(anim->offset().x, 0) << "once in, it stays in; it does not loop";

    // Turned back half-way, it goes back from where it is.
    anim->setBool("OpenWindow", false);
    for (int i = 0; i < 15; ++i) world.step();
    EXPECT_GT(anim->offset().x, 0);
    EXPECT_LT(anim->offset().x, 600);
    anim->setBool("OpenWindow", true);
    world.step();
    EXPECT_GT(anim->drawerIn("OpenWindow"), 0.5f);
    anim->setBool("OpenWindow", false);
    for (int i = 0; i < 60; ++i) world.step();
    EXPECT_EQ(anim->offset().x, 600);
    EXPECT_EQ(anim->drawerIn("OpenWindow"), 0);
    EXPECT_EQ(world.find("Menu")->transform.localPosition, (engine::Vec3{0, 0, 0}));
}

TEST(AudioSource, PlayRestartsAndPlayOnAwakeStartsWhenShown) {
    CountingAudio device;
    engine::Services services;
    services.audio = &device;
    engine::SceneList list;
    list.add("s", [](engine::World& w) {
        auto& music = w.createObject("Music");
        music.setActive(false);
        auto& src = music.addComponent<engine::AudioSource>();
        src.clip = "sounds/music.wav";
        src.label = "BackGroundMusic";
        src.playOnAwake = true;
        src.loop = true;
        auto& fx = w.createObject("Fx").addComponent<engine::AudioSource>();
        fx.clip = "sounds/stars.wav";
        fx.label = "Stars";
    });
    engine::World world(std::move(list), services);
    world.start(0);
    EXPECT_TRUE(device.played.empty());
    world.find("Fx")->getComponent<engine::AudioSource>()->play();
    world.find("Fx")->getComponent<engine::AudioSource>()->play();
    EXPECT_EQ(device.played.size(), 2u);
    EXPECT_EQ(device.stops, 1) << "the second play restarts the first";
    engine::GameObject* music = nullptr;
    world.forEachObject(
        [&](engine::GameObject& o) {
            if (o.name == "Music") music = &o;
        },
        true);
    music->setActive(true);
    EXPECT_EQ(device.played.back(), "sounds/music.wav");
    EXPECT_EQ(world.takeSoundsPlayed(),
              (std::vector<std::string>{"Stars", "Stars", "BackGroundMusic"}));
}

TEST(AudioSource, AGameThatNobodyAsksKeepsOnlyTheNewestSoundNames) {
    engine::SceneList list;
    list.add("s", [](engine::World& w) {
        auto& fx = w.createObject("Fx").addComponent<engine::AudioSource>();
        fx.clip = "sounds/pop.wav";
    });
    engine::World world(std::move(list));
    world.start(0);
    auto* fx = world.findComponent<engine::AudioSource>();
    const std::size_t played = engine::World::kSoundsKept * 20 + 7;
    for (std::size_t i = 0; i < played; ++i) {
        fx->label = "pop" + std::to_string(i);
        fx->play();
    }
    const auto kept = world.takeSoundsPlayed();
    EXPECT_LE(kept.size(), engine::World::kSoundsKept);
    EXPECT_GE(kept.size(), engine::World::kSoundsKept / 2);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back(), "pop" + std::to_string(played - 1)) << "the newest are kept, in order";
    EXPECT_EQ(kept.front(), "pop" + std::to_string(played - kept.size()));
    EXPECT_TRUE(world.takeSoundsPlayed().empty());
}
