/*
 * Feeds SDL mouse, finger, key and quit events to a small scene and checks what the engine makes
 * of them. The press and key tests queue events on an SdlScreen, run a frame so that they are
 * read, then look at the bound Tapper, the world's key state or the drawn pixels. The scaling test
 * calls the pump's translate directly, because it needs a window and a renderer of different
 * sizes. Scene points are canvas units, 1600 x 1000 with the origin in the middle and y upwards,
 * and canvasToScreen turns them into pixels.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "SdlScreen.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

using sdl_test::SdlScreen;
using sdl_test::Tapper;

// A menu with one big button at (300, -200), 400 x 200 canvas units.
void buttonScene(engine::World& w) {
    engine::GameObject& canvas = sdl_test::addCanvas(w);
    sdl_test::addBox(w, canvas, "Backdrop", {0, 0}, {1600, 1000}, {0.9f, 0.9f, 0.9f, 1});
    // The counter sits on an object of its own, so a rising count shows that the button's bound
    // call reached another object.
    Tapper& tapper = w.createObject("Logic").addComponent<Tapper>();
    engine::GameObject& play =
        sdl_test::addBox(w, canvas, "Play", {300, -200}, {400, 200}, {0.2f, 0.7f, 0.3f, 1});
    play.addComponent<engine::Button>().bind(tapper, &Tapper::tap);
}

// The button covers x 100 to 500 and y -300 to -100, so (490, -110) and (120, -290) are both on
// it, while (-300, 200) is not.
struct TapCase {
    const char* name;
    int width, height;
    // The press and the release, in canvas units; a release elsewhere is no tap.
    engine::Vec2 down, up;
    bool byFinger;
    int taps;
};

// Test listings show the case by its name, not as raw bytes.
void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name << " on " << c.width << "x" << c.height;
}

class WindowInput : public ::testing::TestWithParam<TapCase> {};

TEST_P(WindowInput, APressThroughSdlsEventQueueReachesTheBoundCall) {
    const TapCase& c = GetParam();
    SdlScreen screen(c.width, c.height, buttonScene);
    ASSERT_TRUE(screen.ok());
    screen.frame();
    const engine::Vec2 down = screen.world().canvasToScreen(c.down);
    const engine::Vec2 up = screen.world().canvasToScreen(c.up);
    // Press and release are both queued before the single frame below, so a tap has to count even
    // when it begins and ends within one frame.
    if (c.byFinger) {
        screen.finger(SDL_FINGERDOWN, 7, down);
        // A second finger elsewhere is ignored: it neither taps nor ends the first.
        screen.finger(SDL_FINGERDOWN, 8, screen.world().canvasToScreen({-600, 400}));
        // Finger 8 lifts while 7 is still down. Taken for the lift of 7, it would end the press
        // off the button and the Finger case would count 0.
        screen.finger(SDL_FINGERUP, 8, screen.world().canvasToScreen({-600, 400}));
        screen.finger(SDL_FINGERUP, 7, up);
    } else {
        screen.mouse(SDL_MOUSEBUTTONDOWN, down);
        screen.mouse(SDL_MOUSEBUTTONUP, up);
    }
    screen.frame();
    auto* tapper = screen.world().findComponent<Tapper>();
    ASSERT_NE(tapper, nullptr);
    EXPECT_EQ(tapper->taps, c.taps);
}

// At 1024x768 the scale is 0.64: the picture is 1024 x 640 between bars 64 high, and (300, -200)
// lands near (704, 512). At 1200x500 the scale is 0.5 with bars 200 wide, so (480, -280) lands
// near (840, 390).
INSTANTIATE_TEST_SUITE_P(
    Taps, WindowInput,
    ::testing::Values(
        TapCase{"MouseOn16by10", 1600, 1000, {300, -200}, {300, -200}, false, 1},
        TapCase{"MouseNearTheEdge", 1600, 1000, {490, -110}, {120, -290}, false, 1},
        TapCase{"MouseReleasedOutside", 1600, 1000, {300, -200}, {-300, 200}, false, 0},
        TapCase{"MousePressedBesideIt", 1600, 1000, {-300, -200}, {300, -200}, false, 0},
        TapCase{"MouseOnALetterboxed4by3", 1024, 768, {300, -200}, {300, -200}, false, 1},
        TapCase{"MouseOnAWideWindow", 1200, 500, {480, -280}, {480, -280}, false, 1},
        TapCase{"Finger", 1024, 768, {300, -200}, {300, -200}, true, 1},
        TapCase{"FingerReleasedOutside", 1024, 768, {300, -200}, {-300, 200}, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowInputKeys, KeysReachTheFrameAfterTheyArePressed) {
    SdlScreen screen(800, 500, buttonScene);
    ASSERT_TRUE(screen.ok());
    const struct {
        SDL_Keycode sym;
        engine::Key key;
    } cases[] = {{SDLK_h, engine::Key::H},
                 {SDLK_ESCAPE, engine::Key::Escape},
                 {SDLK_AC_BACK, engine::Key::Back},
                 {SDLK_RETURN, engine::Key::Enter}};
    for (const auto& k : cases) {
        screen.key(k.sym);
        screen.frame();
        EXPECT_TRUE(screen.world().input().keyDown(k.key)) << SDL_GetKeyName(k.sym);
        // No key is queued for this frame, so the state from the last one must have been cleared.
        screen.frame();
        EXPECT_FALSE(screen.world().input().keyDown(k.key)) << "a press lasts one frame";
    }
    // Q must set none of the engine's keys, so the loop goes through each value below Count.
    screen.key(SDLK_q);
    screen.frame();
    for (int i = 0; i < static_cast<int>(engine::Key::Count); ++i)
        EXPECT_FALSE(screen.world().input().keyDown(static_cast<engine::Key>(i)));
}

TEST(WindowInputKeys, AHeldButtonIsDrawnPressedAndComesBackOnRelease) {
    SdlScreen screen(1600, 1000, buttonScene);
    ASSERT_TRUE(screen.ok());
    screen.frame();
    // Just inside the button's corner: the pressed button shrinks away from it.
    const engine::Vec2 corner{300 + 190, -200 + 90};
    // The point is 10 units inside both edges. A shrink about the middle uncovers it once the
    // scale drops below 0.95, as 200 x 0.95 = 190.
    const sdl_test::Rgb idle = screen.canvasPixel(corner.x, corner.y);
    const sdl_test::Rgb middleIdle = screen.canvasPixel(300, -200);
    screen.mouse(SDL_MOUSEBUTTONDOWN, screen.world().canvasToScreen({300, -200}));
    EXPECT_TRUE(screen.frame()) << "a press changes the picture";
    const sdl_test::Rgb middlePressed = screen.canvasPixel(300, -200);
    EXPECT_EQ(screen.canvasPixel(corner.x, corner.y), screen.canvasPixel(0, 400))
        << "the corner shows the backdrop while pressed";
    // Green is the button's strongest channel, so darkening shows clearly there.
    EXPECT_LT(middlePressed.g, middleIdle.g) << "and the button is darker";
    screen.mouse(SDL_MOUSEBUTTONUP, screen.world().canvasToScreen({300, -200}));
    screen.frame();
    EXPECT_EQ(screen.canvasPixel(corner.x, corner.y), idle);
}

TEST(WindowInputScaling, WindowUnitsBecomeRendererPixelsOnDenseScreens) {
    SdlScreen screen(800, 500, buttonScene);
    ASSERT_TRUE(screen.ok());
    platform::EventPump& pump = screen.pump();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 400;
    e.button.y = 250;
    // The renderer is twice the window's size each way, so (400, 250) must come out as (800, 500).
    auto in = pump.translate(e, {800, 500}, {1600, 1000});
    ASSERT_TRUE(in);
    EXPECT_EQ(in->kind, engine::InputEvent::Kind::PointerDown);
    EXPECT_EQ(in->position, (engine::Vec2{800, 500}));

    e.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(pump.translate(e, {800, 500}, {1600, 1000})) << "only the main button presses";
    e.button.button = SDL_BUTTON_LEFT;
    // SDL marks the mouse events it makes out of touches with this id. Reading them besides the
    // finger events would count one touch twice.
    e.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(pump.translate(e, {800, 500}, {1600, 1000})) << "touch is read as fingers";

    SDL_Event f{};
    f.type = SDL_FINGERMOTION;
    f.tfinger.fingerId = 3;
    f.tfinger.x = 0.5f;
    EXPECT_FALSE(pump.translate(f, {800, 500}, {1600, 1000})) << "no finger is down";
}

TEST(WindowPlatform, KindsAndQuitting) {
    EXPECT_EQ(platform::SdlPlatform::kindOf("iOS"), engine::PlatformKind::IOS);
    EXPECT_EQ(platform::SdlPlatform::kindOf("Android"), engine::PlatformKind::Android);
    EXPECT_EQ(platform::SdlPlatform::kindOf("Linux"), engine::PlatformKind::Other);
    EXPECT_EQ(platform::SdlPlatform::kindOf("Windows"), engine::PlatformKind::Other);

    SdlScreen screen(800, 500, buttonScene);
    ASSERT_TRUE(screen.ok());
    // The platform is given the log but neither the window nor the pump, so its quit request has
    // to travel through SDL's process-wide queue.
    platform::SdlPlatform device(screen.world().log());
    device.quit();
    EXPECT_TRUE(device.quitRequested());
    EXPECT_TRUE(screen.pump().pump(&screen.world()).quit)
        << "quitting goes through SDL's quit event";
}

}  // namespace
