#include <gtest/gtest.h>

#include "SdlScreen.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

// Counts its frames, moves a box now and then and quits after a set number.
class Quitter final : public engine::Behaviour<Quitter> {
public:
    static constexpr const char* kClassName = "Quitter";
    int frames = 0;
    int quitAfter = 30;
    void onFrame() override {
        if (++frames % 10 == 0)
            if (auto* box = world().find("Box")) box->transform.localPosition.x += 5;
        if (frames == quitAfter) world().platform().quit();
    }
};

TEST(FrameLoop, RunsFramesDrawsThemAndEndsWhenTheGameQuits) {
    sdl_test::useOffscreenDrivers();
    engine::Log log;
    platform::SdlPlatform device(log);
    engine::SceneList scenes;
    scenes.add("loop", [](engine::World& w) {
        engine::GameObject& canvas = sdl_test::addCanvas(w);
        sdl_test::addBox(w, canvas, "Box", {0, 0}, {100, 100}, {1, 0, 0, 1});
        w.createObject("Logic").addComponent<Quitter>();
    });
    engine::Services services;
    services.platform = &device;
    engine::World world(std::move(scenes), services);
    platform::WindowOptions options;
    options.width = 640;
    options.height = 400;
    auto window = platform::SdlWindow::open(options, world.log());
    ASSERT_NE(window, nullptr);
    const platform::AssetLocator assets = sdl_test::testAssets();
    platform::SceneRenderer renderer(window->renderer(), assets, world.log());
    platform::EventPump pump(*window);
    world.start(0);

    platform::FrameLoop loop(world, *window, renderer, pump);
    bool shown = false;
    loop.run(10.0, [&] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_EQ(world.findComponent<Quitter>()->frames, 30) << "the quit ends the loop at once";
    EXPECT_EQ(loop.steps(), 30u);
    // The box moved three times; the other frames showed nothing new.
    EXPECT_GE(loop.framesDrawn(), 3u);
    EXPECT_LT(loop.framesDrawn(), 10u);
    EXPECT_EQ(world.screenWidth(), 640);
    EXPECT_EQ(world.screenHeight(), 400);
}

// A picture that stays still lets the loop rest between batches of frames,
// and the game's time still keeps to real time.
TEST(FrameLoop, AStillPictureRestsBetweenBatchesOfFrames) {
    sdl_test::useOffscreenDrivers();
    engine::SceneList scenes;
    scenes.add("still", [](engine::World& w) {
        engine::GameObject& canvas = sdl_test::addCanvas(w);
        sdl_test::addBox(w, canvas, "Box", {0, 0}, {100, 100}, {1, 0, 0, 1});
    });
    engine::World world(std::move(scenes));
    platform::WindowOptions options;
    options.width = 640;
    options.height = 400;
    auto window = platform::SdlWindow::open(options, world.log());
    ASSERT_NE(window, nullptr);
    const platform::AssetLocator assets = sdl_test::testAssets();
    platform::SceneRenderer renderer(window->renderer(), assets, world.log());
    platform::EventPump pump(*window);
    world.start(0);

    platform::FrameLoop loop(world, *window, renderer, pump);
    loop.run(2.0);
    EXPECT_EQ(loop.framesDrawn(), 1u);
    // A fifth of a second of frames, then rests of three frames each.
    EXPECT_GE(loop.rests(), 20u);
    EXPECT_LE(loop.rests(), 40u);
    EXPECT_GE(loop.steps(), 90u) << "two seconds of game time";
    EXPECT_LE(loop.steps(), 125u);
}

}  // namespace
