#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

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

// A 640 x 400 window over a scene of one red box, and the game's loop.
struct LoopWindow {
    engine::Log log;
    platform::SdlPlatform device{log};
    engine::World world;
    std::unique_ptr<platform::SdlWindow> window;
    platform::AssetLocator assets = sdl_test::testAssets();
    std::unique_ptr<platform::SceneRenderer> renderer;
    std::unique_ptr<platform::EventPump> pump;
    std::unique_ptr<platform::FrameLoop> loop;

    explicit LoopWindow(bool withQuitter) : world(scenes(withQuitter), servicesOf(device)) {
        sdl_test::useOffscreenDrivers();
        platform::WindowOptions options;
        options.width = 640;
        options.height = 400;
        window = platform::SdlWindow::open(options, world.log());
        if (!window) return;
        renderer =
            std::make_unique<platform::SceneRenderer>(window->renderer(), assets, world.log());
        pump = std::make_unique<platform::EventPump>(*window);
        world.start(0);
        loop = std::make_unique<platform::FrameLoop>(world, *window, *renderer, *pump);
    }
    static engine::SceneList scenes(bool withQuitter) {
        engine::SceneList list;
        list.add("loop", [withQuitter](engine::World& w) {
            engine::GameObject& canvas = sdl_test::addCanvas(w);
            sdl_test::addBox(w, canvas, "Box", {0, 0}, {100, 100}, {1, 0, 0, 1});
            if (withQuitter) w.createObject("Logic").addComponent<Quitter>();
        });
        return list;
    }
    static engine::Services servicesOf(engine::Platform& device) {
        engine::Services services;
        services.platform = &device;
        return services;
    }
};

TEST(FrameLoop, RunsFramesDrawsThemAndEndsWhenTheGameQuits) {
    LoopWindow w(true);
    ASSERT_NE(w.window, nullptr);
    bool shown = false;
    w.loop->run(10.0, [&] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_EQ(w.world.findComponent<Quitter>()->frames, 30) << "the quit ends the loop at once";
    EXPECT_EQ(w.loop->steps(), 30u);
    // The box moved three times; the other frames showed nothing new.
    EXPECT_GE(w.loop->framesDrawn(), 3u);
    EXPECT_LT(w.loop->framesDrawn(), 10u);
    EXPECT_EQ(w.world.screenWidth(), 640);
    EXPECT_EQ(w.world.screenHeight(), 400);
}

// A picture that stays still lets the loop rest between batches of frames,
// and the game's time still keeps to real time.
TEST(FrameLoop, AStillPictureRestsBetweenBatchesOfFrames) {
    LoopWindow w(false);
    ASSERT_NE(w.window, nullptr);
    w.loop->run(2.0);
    EXPECT_EQ(w.loop->framesDrawn(), 1u);
    // A fifth of a second of frames, then rests of three frames each.
    EXPECT_GE(w.loop->rests(), 20u);
    EXPECT_LE(w.loop->rests(), 40u);
    EXPECT_GE(w.loop->steps(), 90u) << "two seconds of game time";
    EXPECT_LE(w.loop->steps(), 125u);
}

Uint32 pushLater(Uint32, void* type) {
    SDL_Event e{};
    e.type = static_cast<Uint32>(reinterpret_cast<std::uintptr_t>(type));
    SDL_PushEvent(&e);
    return 0;
}

// Put away, the game stands still and draws nothing (a phone may not draw in the
// background); back again, it goes on where it was instead of racing through the time it
// was away.
TEST(FrameLoop, PutAwayTheGameStandsStillAndComesBackWithoutRacing) {
    LoopWindow w(false);
    ASSERT_NE(w.window, nullptr);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    w.loop->run(0.2);
    const std::uint64_t steps = w.loop->steps();
    const std::uint64_t drawn = w.loop->framesDrawn();

    SDL_Event away{};
    away.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&away);
    w.loop->run(0.5);
    EXPECT_EQ(w.loop->steps(), steps) << "no frame runs in the background";
    EXPECT_EQ(w.loop->framesDrawn(), drawn) << "and nothing is drawn";

    // In the background for 0.4 s, then 0.4 s back in front.
    SDL_AddTimer(400, pushLater,
                 reinterpret_cast<void*>(static_cast<std::uintptr_t>(SDL_APP_DIDENTERFOREGROUND)));
    w.loop->run(0.8);
    EXPECT_GE(w.loop->steps() - steps, 18u);
    EXPECT_LE(w.loop->steps() - steps, 30u) << "about 0.4 s of frames, not 0.8 s";
    EXPECT_GT(w.loop->framesDrawn(), drawn) << "the picture is drawn again";

    const std::uint64_t shown = w.loop->steps();
    SDL_HideWindow(w.window->window());
    w.loop->run(0.3);
    EXPECT_EQ(w.loop->steps(), shown) << "a hidden window runs no frames";
    SDL_ShowWindow(w.window->window());
    w.loop->run(0.3);
    EXPECT_GE(w.loop->steps() - shown, 12u);
    SDL_QuitSubSystem(SDL_INIT_TIMER);
}

}  // namespace
