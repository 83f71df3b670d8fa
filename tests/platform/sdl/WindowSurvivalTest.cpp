#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "SdlScreen.h"

namespace {

using sdl_test::Rgb;
using sdl_test::SdlScreen;
using sdl_test::Tapper;

constexpr engine::Color kBackdrop{0.9f, 0.9f, 0.9f, 1};

// A sticker that can be dragged: it records where its drags began and ended.
class Draggable final : public engine::Behaviour<Draggable> {
public:
    static constexpr const char* kClassName = "Draggable";
    int begun = 0;
    int ended = 0;
    engine::Vec2 endedAt;
    bool handlesDrag() const override { return true; }
    void onBeginDrag(const engine::PointerEvent&) override { ++begun; }
    void onEndDrag(const engine::PointerEvent& e) override {
        ++ended;
        endedAt = e.position;
    }
};

// A backdrop over the whole canvas and one big button at (300, -200), 400 x 200 units.
void buttonScene(engine::World& w) {
    engine::GameObject& canvas = sdl_test::addCanvas(w);
    sdl_test::addBox(w, canvas, "Backdrop", {0, 0}, {1600, 1000}, kBackdrop);
    Tapper& tapper = w.createObject("Logic").addComponent<Tapper>();
    engine::GameObject& play =
        sdl_test::addBox(w, canvas, "Play", {300, -200}, {400, 200}, {0.2f, 0.7f, 0.3f, 1});
    play.addComponent<engine::Button>().bind(tapper, &Tapper::tap);
    sdl_test::addBox(w, canvas, "Sticker", {-400, 200}, {200, 200}, {0.9f, 0.3f, 0.5f, 1})
        .addComponent<Draggable>();
}

int taps(SdlScreen& screen) { return screen.world().findComponent<Tapper>()->taps; }

void windowEvent(SdlScreen& screen, Uint8 event) {
    sdl_test::pushWindowEvent(screen.window().window(), event);
}

struct ShapeCase {
    const char* name;
    int width, height;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name << " " << c.width << "x" << c.height;
}

class WindowShapes : public ::testing::TestWithParam<ShapeCase> {};

// Whatever size the window is given, the game follows it: the picture stays 16:10 in the
// middle with bars beside it, and a tap on the button still counts once back at a usual size.
TEST_P(WindowShapes, TheGameFollowsTheWindowAndKeepsItsPicture) {
    const ShapeCase& c = GetParam();
    SdlScreen screen(800, 500, buttonScene);
    ASSERT_TRUE(screen.ok());
    screen.frame();
    const Rgb backdrop = screen.canvasPixel(-600, 400);
    SDL_SetWindowMinimumSize(screen.window().window(), 1, 1);
    SDL_SetWindowSize(screen.window().window(), c.width, c.height);
    for (int i = 0; i < 3; ++i) screen.frame();
    const SDL_Point px = screen.window().pixelSize();
    ASSERT_EQ(screen.world().screenWidth(), px.x);
    ASSERT_EQ(screen.world().screenHeight(), px.y);
    const engine::Vec2 a = screen.world().canvasToScreen({-800, 500});
    const engine::Vec2 b = screen.world().canvasToScreen({800, -500});
    const float w = b.x - a.x;
    const float h = b.y - a.y;
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    EXPECT_NEAR(w / h, 1.6f, 0.01f) << "the picture is " << w << " x " << h;
    EXPECT_LE(w, px.x + 0.5f);
    EXPECT_LE(h, px.y + 0.5f);
    if (px.x >= 16 && px.y >= 10) {
        EXPECT_EQ(screen.canvasPixel(-600, 400), backdrop) << "the backdrop shows";
        if (w < px.x - 4) {
            EXPECT_EQ(screen.pixel(1, px.y / 2), (Rgb{platform::SceneRenderer::kBarColor.r,
                                                      platform::SceneRenderer::kBarColor.g,
                                                      platform::SceneRenderer::kBarColor.b}))
                << "a bar on the left";
        }
    }

    SDL_SetWindowSize(screen.window().window(), 800, 500);
    screen.frame();
    screen.mouse(SDL_MOUSEBUTTONDOWN, screen.world().canvasToScreen({300, -200}));
    screen.mouse(SDL_MOUSEBUTTONUP, screen.world().canvasToScreen({300, -200}));
    screen.frame();
    EXPECT_EQ(taps(screen), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, WindowShapes,
    ::testing::Values(ShapeCase{"OnePixel", 1, 1}, ShapeCase{"OneColumn", 1, 700},
                      ShapeCase{"OneRow", 900, 1}, ShapeCase{"Huge", 7680, 4800},
                      ShapeCase{"VeryWide", 4000, 120}, ShapeCase{"VeryTall", 150, 2400},
                      ShapeCase{"OddSizes", 1601, 999}),
    [](const auto& info) { return std::string(info.param.name); });

struct AwayCase {
    const char* name;
    Uint32 type;  // SDL_WINDOWEVENT with `event`, or an application event
    Uint8 event;
};

void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.name; }

class WindowPutAway : public ::testing::TestWithParam<AwayCase> {};

void putAway(SdlScreen& screen, const AwayCase& c) {
    if (c.type == SDL_WINDOWEVENT) {
        windowEvent(screen, c.event);
    } else {
        SDL_Event e{};
        e.type = c.type;
        screen.push(e);
    }
}

// A finger or the mouse held down when the window loses the focus or is put away may never
// be lifted as far as the game hears: the press ends there without a tap, the button comes
// back up, and the next finger plays on.
TEST_P(WindowPutAway, AHeldPressEndsWithoutATapAndTheNextFingerPlays) {
    const AwayCase& c = GetParam();
    SdlScreen screen(800, 500, buttonScene);
    ASSERT_TRUE(screen.ok());
    screen.frame();
    const engine::Vec2 play = screen.world().canvasToScreen({300, -200});
    const Rgb idle = screen.canvasPixel(300 + 190, -200 + 90);
    for (bool byFinger : {true, false}) {
        SCOPED_TRACE(byFinger ? "a finger" : "the mouse");
        const int before = taps(screen);
        if (byFinger) screen.finger(SDL_FINGERDOWN, 7, play);
        else screen.mouse(SDL_MOUSEBUTTONDOWN, play);
        screen.frame();
        putAway(screen, c);
        screen.frame();
        windowEvent(screen, SDL_WINDOWEVENT_RESTORED);
        windowEvent(screen, SDL_WINDOWEVENT_FOCUS_GAINED);
        screen.frame();
        EXPECT_EQ(taps(screen), before) << "putting the game away is no tap";
        EXPECT_EQ(screen.canvasPixel(300 + 190, -200 + 90), idle) << "the button is up again";
        // The old press's release, should it come late, is no tap either.
        if (byFinger) screen.finger(SDL_FINGERUP, 7, play);
        else screen.mouse(SDL_MOUSEBUTTONUP, play);
        screen.frame();
        EXPECT_EQ(taps(screen), before);

        screen.finger(SDL_FINGERDOWN, 9, play);
        screen.finger(SDL_FINGERUP, 9, play);
        screen.frame();
        EXPECT_EQ(taps(screen), before + 1) << "a new finger taps";
    }

    // A sticker being dragged is put down where the finger last was, as a lift would.
    auto* sticker = screen.world().findComponent<Draggable>();
    const engine::Vec2 from = screen.world().canvasToScreen({-400, 200});
    const engine::Vec2 to = screen.world().canvasToScreen({-200, 100});
    screen.finger(SDL_FINGERDOWN, 11, from);
    screen.frame();
    screen.finger(SDL_FINGERMOTION, 11, to);
    screen.frame();
    ASSERT_EQ(sticker->begun, 1);
    putAway(screen, c);
    screen.frame();
    EXPECT_EQ(sticker->ended, 1);
    EXPECT_NEAR(sticker->endedAt.x, to.x, 1.5f);
    EXPECT_NEAR(sticker->endedAt.y, to.y, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Away, WindowPutAway,
    ::testing::Values(AwayCase{"FocusLost", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST},
                      AwayCase{"Minimised", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED},
                      AwayCase{"Hidden", SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN},
                      AwayCase{"SentToTheBackground", SDL_APP_WILLENTERBACKGROUND, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One pointer at a time: whichever of a finger and the mouse pressed first holds it until it
// lifts, so a mouse click while a finger is down neither taps nor ends the finger's press.
// Many taps queued in one frame each count.
TEST(WindowPointer, AFingerAndTheMouseAtOnceMakeOneTapAndManyTapsInAFrameAllCount) {
    SdlScreen screen(800, 500, buttonScene);
    ASSERT_TRUE(screen.ok());
    screen.frame();
    const engine::Vec2 play = screen.world().canvasToScreen({300, -200});
    const engine::Vec2 beside = screen.world().canvasToScreen({-600, 400});

    screen.finger(SDL_FINGERDOWN, 7, play);
    screen.mouse(SDL_MOUSEBUTTONDOWN, beside);
    screen.mouse(SDL_MOUSEBUTTONUP, beside);
    for (int i = 0; i < 5; ++i) {
        screen.mouse(SDL_MOUSEBUTTONDOWN, play);
        screen.mouse(SDL_MOUSEBUTTONUP, play);
    }
    screen.frame();
    EXPECT_EQ(taps(screen), 0) << "the mouse waits while a finger is down";
    screen.finger(SDL_FINGERUP, 7, play);
    screen.frame();
    EXPECT_EQ(taps(screen), 1) << "the finger's tap counts";

    // And the other way round: a finger while the mouse button is held.
    screen.mouse(SDL_MOUSEBUTTONDOWN, play);
    screen.finger(SDL_FINGERDOWN, 8, beside);
    screen.finger(SDL_FINGERUP, 8, beside);
    screen.mouse(SDL_MOUSEBUTTONUP, play);
    screen.frame();
    EXPECT_EQ(taps(screen), 2);

    for (int i = 0; i < 100; ++i) {
        screen.mouse(SDL_MOUSEBUTTONDOWN, play);
        screen.mouse(SDL_MOUSEBUTTONUP, play);
        screen.finger(SDL_FINGERDOWN, 100 + i, play);
        screen.finger(SDL_FINGERUP, 100 + i, play);
    }
    screen.frame();
    EXPECT_EQ(taps(screen), 202);
}

}  // namespace
