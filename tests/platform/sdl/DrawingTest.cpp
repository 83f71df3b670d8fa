#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>

#include "SdlScreen.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/Ui.h"

namespace {

using engine::Color;
using sdl_test::addBox;
using sdl_test::Rgb;
using sdl_test::SdlScreen;

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Rgb kGreyPixel{128, 128, 128};

bool near(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Pixels of a canvas box that are darker than `limit` in every channel.
int darkPixels(const SdlScreen& s, float x0, float y0, float x1, float y1, int limit = 90) {
    int n = 0;
    for (float y = y0; y < y1; y += 2)
        for (float x = x0; x < x1; x += 2) {
            const Rgb p = s.canvasPixel(x, y);
            if (p.r < limit && p.g < limit && p.b < limit) ++n;
        }
    return n;
}

// One of everything the canvas draws, each at a place of its own.
void showcase(engine::World& w) {
    engine::GameObject& canvas = sdl_test::addCanvas(w);
    addBox(w, canvas, "Backdrop", {0, 0}, {1600, 1000}, kGrey);
    // Children are drawn after their parent, the last child on top.
    engine::GameObject& red = addBox(w, canvas, "Red", {-600, 300}, {200, 200}, kRed);
    addBox(w, red, "GreenChild", {100, 0}, {200, 200}, kGreen);
    addBox(w, canvas, "BlueSibling", {-400, 300}, {100, 100}, kBlue);
    // Hidden by a group at alpha 0, and by being inactive.
    engine::GameObject& hidden = addBox(w, canvas, "Hidden", {-600, 0}, {200, 200}, kRed);
    hidden.addComponent<engine::CanvasGroup>().alpha = 0;
    addBox(w, canvas, "Inactive", {-300, 0}, {200, 200}, kRed).setActive(false);
    // Half see-through white over grey; the group's alpha reaches the child.
    engine::GameObject& faded = w.createObject("Faded", &canvas);
    faded.addComponent<engine::RectTransform>();
    faded.transform.localPosition = {0, 0, 0};
    faded.addComponent<engine::CanvasGroup>().alpha = 0.5f;
    addBox(w, faded, "FadedWhite", {0, 0}, {200, 200}, kWhite);
    // A bar filled from the left to one half.
    engine::GameObject& bar = addBox(w, canvas, "Bar", {400, 0}, {400, 100}, kBlue);
    bar.getComponent<engine::Image>()->fill = engine::Fill::Horizontal;
    bar.getComponent<engine::Image>()->fillAmount = 0.5f;
    // A tinted picture and a missing one.
    engine::GameObject& star = w.createObject("Star", &canvas);
    star.transform.localPosition = {600, 300, 0};
    star.addComponent<engine::RectTransform>().size = {200, 200};
    star.addComponent<engine::Image>().sprite = {"ui/star_bright.svg"};
    engine::GameObject& lost = w.createObject("Lost", &canvas);
    lost.transform.localPosition = {300, 300, 0};
    lost.addComponent<engine::RectTransform>().size = {200, 200};
    lost.addComponent<engine::Image>().sprite = {"ui/no_such_picture.svg"};
    // Labels: black on white, one aligned left in a wide box.
    engine::GameObject& card = addBox(w, canvas, "Card", {0, -300}, {1000, 200}, kWhite);
    engine::GameObject& label = w.createObject("Label", &card);
    label.addComponent<engine::RectTransform>().size = {1000, 200};
    engine::Text& text = label.addComponent<engine::Text>();
    text.text = "88";
    text.size = engine::textSize::huge;
    text.color = {0, 0, 0, 1};
    text.align = engine::TextAlign::Left;
}

class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.ok());
        screen.frame();
    }
    SdlScreen screen{1600, 1000, showcase};
};

TEST_F(Drawing, TheCanvasTreeIsDrawnInHierarchyOrder) {
    EXPECT_TRUE(near(screen.canvasPixel(-650, 300), {255, 0, 0})) << "the parent";
    EXPECT_TRUE(near(screen.canvasPixel(-530, 300), {0, 255, 0})) << "its child on top of it";
    EXPECT_TRUE(near(screen.canvasPixel(-420, 300), {0, 0, 255}))
        << "a later sibling on top of both";
    EXPECT_TRUE(near(screen.canvasPixel(0, 450), kGreyPixel)) << "the backdrop";
}

TEST_F(Drawing, HiddenAndFadedSubtrees) {
    EXPECT_TRUE(near(screen.canvasPixel(-600, 0), kGreyPixel)) << "a group at alpha 0 hides";
    EXPECT_TRUE(near(screen.canvasPixel(-300, 0), kGreyPixel)) << "an inactive object is not drawn";
    EXPECT_TRUE(near(screen.canvasPixel(0, 0), {191, 191, 191}, 8)) << "white at half over grey";
}

TEST_F(Drawing, FillsPicturesAndMissingPictures) {
    EXPECT_TRUE(near(screen.canvasPixel(250, 0), {0, 0, 255})) << "the filled half";
    EXPECT_TRUE(near(screen.canvasPixel(550, 0), kGreyPixel)) << "the empty half";
    const Rgb star = screen.canvasPixel(600, 300);
    EXPECT_GT(star.r, 200);
    EXPECT_GT(star.g, 150);
    EXPECT_LT(star.b, 120) << "the star's yellow";
    EXPECT_TRUE(near(screen.canvasPixel(300, 300), kGreyPixel))
        << "a missing picture draws nothing";

    // Said once in the log, however often it is drawn.
    for (int i = 0; i < 5; ++i) screen.frame();
    int mentions = 0;
    for (const std::string& line : screen.world().log().takeRecent())
        if (line.find("ui/no_such_picture.svg") != std::string::npos) ++mentions;
    EXPECT_EQ(mentions, 1);
}

TEST_F(Drawing, LabelsInAndikaAlignedInTheirBox) {
    const int left = darkPixels(screen, -500, -380, -250, -220);
    const int right = darkPixels(screen, 100, -380, 500, -220);
    EXPECT_GT(left, 100) << "the digits are drawn at the left of the card";
    EXPECT_EQ(right, 0);

    auto* text = screen.world().find("Label")->getComponent<engine::Text>();
    text->align = engine::TextAlign::Right;
    EXPECT_TRUE(screen.draw());
    EXPECT_EQ(darkPixels(screen, -500, -380, -250, -220), 0);
    EXPECT_GT(darkPixels(screen, 250, -380, 500, -220), 100);

    text->color = {1, 1, 1, 1};
    EXPECT_TRUE(screen.draw()) << "a new colour is a new picture";
    EXPECT_EQ(darkPixels(screen, 250, -380, 500, -220), 0);
}

TEST(DrawingText, AShadowIsADarkerCopyBelowTheLabel) {
    SdlScreen screen(1600, 1000, [](engine::World& w) {
        engine::GameObject& canvas = sdl_test::addCanvas(w);
        addBox(w, canvas, "Backdrop", {0, 0}, {1600, 1000}, kGrey);
        engine::GameObject& title = w.createObject("Title", &canvas);
        title.addComponent<engine::RectTransform>().size = {800, 200};
        engine::Text& text = title.addComponent<engine::Text>();
        text.text = "Sum Stars";
        text.size = engine::textSize::huge;
        text.color = kWhite;
    });
    ASSERT_TRUE(screen.ok());
    screen.frame();
    EXPECT_EQ(darkPixels(screen, -400, -100, 400, 100, 110), 0)
        << "white on grey has nothing darker";
    int bright = 0;
    for (float y = -100; y < 100; y += 2)
        for (float x = -400; x < 400; x += 2)
            if (near(screen.canvasPixel(x, y), {255, 255, 255}, 20)) ++bright;
    EXPECT_GT(bright, 500) << "but the letters are drawn";
    screen.world().find("Title")->getComponent<engine::Text>()->shadow = true;
    EXPECT_TRUE(screen.draw());
    EXPECT_GT(darkPixels(screen, -400, -100, 400, 100, 110), 100) << "the shadow";
}

TEST_F(Drawing, AnUnchangedScreenIsNotDrawnAgain) {
    EXPECT_FALSE(screen.draw());
    EXPECT_FALSE(screen.frame());
    screen.world().find("BlueSibling")->transform.localPosition.x += 1;
    EXPECT_TRUE(screen.draw());
    EXPECT_FALSE(screen.draw());
    screen.world().find("Red")->getComponent<engine::Image>()->color = kBlue;
    EXPECT_TRUE(screen.draw());
}

TEST_F(Drawing, DrawingOnlyWhatChangedGivesTheWholePicture) {
    EXPECT_EQ(screen.renderer().changedArea().w, 1600) << "the first picture is drawn whole";
    struct Change {
        const char* what;
        std::function<void(engine::World&)> apply;
    };
    const Change changes[] = {
        {"a box moves",
         [](engine::World& w) { w.find("BlueSibling")->transform.localPosition.x += 150; }},
        {"a picture turns", [](engine::World& w) { w.find("Star")->transform.localRotation = 30; }},
        {"a parent shrinks with its child",
         [](engine::World& w) {
             w.find("Red")->transform.localScale = {0.5f, 0.5f, 1};
         }},
        {"a label changes",
         [](engine::World& w) { w.find("Label")->getComponent<engine::Text>()->text = "1234"; }},
        {"a subtree is hidden", [](engine::World& w) { w.find("Faded")->setActive(false); }},
    };
    for (const Change& c : changes) {
        c.apply(screen.world());
        EXPECT_TRUE(screen.drawChanged()) << c.what;
        const SDL_Rect area = screen.renderer().changedArea();
        EXPECT_LT(area.w * area.h, 1600 * 1000 / 4) << c.what << ": only a part is drawn";
        const std::vector<Uint8> partial = screen.pixels();
        screen.redraw();
        EXPECT_TRUE(partial == screen.pixels()) << c.what << ": the same as drawn whole";
    }
    EXPECT_FALSE(screen.drawChanged());
    EXPECT_EQ(screen.renderer().changedArea().w, 0);
}

TEST_F(Drawing, TransformsScaleAndTurnThePicture) {
    engine::GameObject* red = screen.world().find("Red");
    // Turned a quarter, the 200 x 200 parent carries its child below it.
    red->transform.localRotation = 90;
    screen.draw();
    EXPECT_TRUE(near(screen.canvasPixel(-600, 420), {0, 255, 0})) << "the child turned with it";
    EXPECT_TRUE(near(screen.canvasPixel(-650, 250), {255, 0, 0}));
    EXPECT_TRUE(near(screen.canvasPixel(-480, 330), kGreyPixel)) << "nothing is left beside it";
    red->transform.localRotation = 0;
    red->transform.localScale = {0.5f, 0.5f, 1};
    screen.draw();
    EXPECT_TRUE(near(screen.canvasPixel(-680, 300), kGreyPixel)) << "half the size";
    EXPECT_TRUE(near(screen.canvasPixel(-560, 300), {0, 255, 0})) << "the child moved in with it";
}

struct TweenCase {
    const char* name;
    engine::AnimationRule rule;
    bool trigger;  // fired once at the start; otherwise the bool is held on
    int frames;
    // Canvas points that show the box drawn by then, and that show the backdrop.
    engine::Vec2 box, backdrop;
};

void PrintTo(const TweenCase& c, std::ostream* os) { *os << c.name; }

class DrawingAnimation : public ::testing::TestWithParam<TweenCase> {};

TEST_P(DrawingAnimation, TweensMoveThePictureButNotTheObject) {
    const TweenCase& c = GetParam();
    SdlScreen screen(1600, 1000, [&c](engine::World& w) {
        engine::GameObject& canvas = sdl_test::addCanvas(w);
        addBox(w, canvas, "Backdrop", {0, 0}, {1600, 1000}, kGrey);
        engine::GameObject& box = addBox(w, canvas, "Box", {0, 0}, {100, 100}, kRed);
        engine::Animator& anim = box.addComponent<engine::Animator>();
        anim.rules.push_back(c.rule);
        if (c.trigger) anim.setTrigger(c.rule.parameter);
        else anim.setBool(c.rule.parameter, true);
    });
    ASSERT_TRUE(screen.ok());
    for (int i = 0; i < c.frames; ++i) screen.frame();
    const engine::GameObject* box = screen.world().find("Box");
    EXPECT_EQ(box->transform.localPosition, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(box->transform.localScale, (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(near(screen.canvasPixel(c.box.x, c.box.y), {255, 0, 0}))
        << "the box is drawn there";
    EXPECT_TRUE(near(screen.canvasPixel(c.backdrop.x, c.backdrop.y), kGreyPixel))
        << "and not there";
}

INSTANTIATE_TEST_SUITE_P(
    Tweens, DrawingAnimation,
    ::testing::Values(
        // A quarter into a two-second hop: sin(45 degrees) x 200 = 141 up.
        TweenCase{"BounceIsUpInTheAir",
                  {"jumping", engine::Tween::Bounce, 200, 2.0f, {0, 1}},
                  false,
                  30,
                  {0, 141},
                  {0, 0}},
        // Half way through a one-second slide in from 300 to the right: 80 still to go.
        TweenCase{"SlideComesIn",
                  {"OpenWindow", engine::Tween::Slide, 300, 1.0f, {1, 0}},
                  true,
                  30,
                  {80, 0},
                  {0, 0}},
        TweenCase{"SlideEndsInPlace",
                  {"OpenWindow", engine::Tween::Slide, 300, 1.0f, {1, 0}},
                  true,
                  70,
                  {0, 0},
                  {110, 0}},
        // Half way through a pulse to twice the size: 200 x 200.
        TweenCase{"PulseGrows",
                  {"PlayStarTrigger", engine::Tween::Pulse, 1.0f, 1.0f, {0, 1}},
                  true,
                  30,
                  {90, 90},
                  {0, 120}},
        TweenCase{"PulseEndsAtItsSize",
                  {"PlayStarTrigger", engine::Tween::Pulse, 1.0f, 1.0f, {0, 1}},
                  true,
                  70,
                  {45, 45},
                  {60, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawingWorld, SpritesAreDrawnThroughTheCameraBeforeTheCanvas) {
    SdlScreen screen(1600, 1000, [](engine::World& w) {
        engine::GameObject& cam = w.createObject("Main Camera");
        cam.transform.localPosition = {1, 0, -10};
        engine::Camera& camera = cam.addComponent<engine::Camera>();
        camera.orthographicSize = 5;  // 10 units high: 100 pixels a unit
        camera.background = kGrey;
        engine::GameObject& car = w.createObject("Car");
        car.transform.localPosition = {3, 1, 0};
        engine::SpriteRenderer& sr = car.addComponent<engine::SpriteRenderer>();
        sr.color = kBlue;
        sr.size = {2, 1};
        engine::GameObject& canvas = sdl_test::addCanvas(w);
        addBox(w, canvas, "Sign", {300, 100}, {40, 40}, kRed);
    });
    ASSERT_TRUE(screen.ok());
    screen.frame();
    // World (3, 1) seen from x 1: 200 pixels right of the centre, 100 up.
    EXPECT_TRUE(near(screen.pixel(1000 - 80, 400), {0, 0, 255}));
    EXPECT_TRUE(near(screen.pixel(1000 + 80, 400 + 30), {0, 0, 255}));
    EXPECT_TRUE(near(screen.pixel(1000 + 120, 400), kGreyPixel)) << "the sprite is 2 units wide";
    EXPECT_TRUE(near(screen.pixel(1100, 400), {255, 0, 0})) << "the canvas is drawn over the world";
    EXPECT_TRUE(near(screen.pixel(100, 900), kGreyPixel)) << "the camera's background";
}

TEST(DrawingLetterbox, BarsStayDarkWhateverTheCameraShows) {
    SdlScreen screen(1024, 768, [](engine::World& w) {
        engine::Camera& camera = w.createObject("Main Camera").addComponent<engine::Camera>();
        camera.background = kWhite;  // its viewport still covers the whole window
        engine::GameObject& canvas = sdl_test::addCanvas(w);
        addBox(w, canvas, "Wide", {0, 0}, {3000, 100}, kRed);
    });
    ASSERT_TRUE(screen.ok());
    screen.frame();
    const Rgb bar{platform::SceneRenderer::kBarColor.r, platform::SceneRenderer::kBarColor.g,
                  platform::SceneRenderer::kBarColor.b};
    // 1024 x 768 holds a 1024 x 640 picture: bars of 64 rows above and below.
    for (int y : {0, 30, 63, 704, 740, 767})
        for (int x : {0, 512, 1023}) EXPECT_EQ(screen.pixel(x, y), bar) << x << "," << y;
    EXPECT_TRUE(near(screen.pixel(512, 64), {255, 255, 255}));
    EXPECT_TRUE(near(screen.pixel(512, 703), {255, 255, 255}));
    EXPECT_TRUE(near(screen.pixel(2, 384), {255, 0, 0})) << "the canvas reaches the window's sides";
}

}  // namespace

namespace {

// A whole-screen background and small pictures over it, as a menu has.
void menuOfPictures(engine::World& w) {
    engine::GameObject& canvas = sdl_test::addCanvas(w);
    auto picture = [&](const char* name, const char* sprite, engine::Vec2 at, engine::Vec2 size) {
        engine::GameObject& o = engine::createElement(w, canvas, name, at, size);
        o.addComponent<engine::Image>().sprite = {sprite};
    };
    picture("Background", "ui/bg_menu.svg", {0, 0}, {1600, 1000});
    for (int i = 0; i < 4; ++i)
        picture("Star", "ui/star_bright.svg", {-600.0f + 400 * i, -300}, {200, 200});
    picture("Settings", "ui/settings.svg", {0, 250}, {128, 128});
}

constexpr std::array<engine::Vec2, 5> kSmallPictures = {
    {{-600, -300}, {-200, -300}, {200, -300}, {600, -300}, {0, 250}}};
constexpr std::array<engine::Vec2, 3> kBackground = {{{-700, 400}, {700, 100}, {-300, 0}}};

}  // namespace

// In the game's window the pictures are made on worker threads. The first
// picture already has every small one, made side by side, and the large
// background from a quick preview; the sharp background follows.
TEST(DrawingProgressive, TheFirstPictureHasEverySmallPictureAndTheSharpBackgroundFollows) {
    std::vector<Rgb> small;
    std::vector<Rgb> background;
    {
        SdlScreen whole(800, 500, menuOfPictures);
        ASSERT_TRUE(whole.ok());
        whole.frame();
        for (engine::Vec2 p : kSmallPictures) small.push_back(whole.canvasPixel(p.x, p.y));
        for (engine::Vec2 p : kBackground) background.push_back(whole.canvasPixel(p.x, p.y));
    }
    SdlScreen screen(800, 500, menuOfPictures, true);
    ASSERT_TRUE(screen.ok());
    EXPECT_TRUE(screen.frame());
    for (std::size_t i = 0; i < kSmallPictures.size(); ++i)
        EXPECT_TRUE(near(screen.canvasPixel(kSmallPictures[i].x, kSmallPictures[i].y), small[i]))
            << "small picture " << i;
    for (std::size_t i = 0; i < kBackground.size(); ++i)
        EXPECT_TRUE(near(screen.canvasPixel(kBackground[i].x, kBackground[i].y), background[i], 40))
            << "the background's preview at " << i;
    EXPECT_EQ(screen.world().log().takeRecent(), std::vector<std::string>{}) << "nothing failed";

    bool changed = false;
    for (int waited = 0; screen.renderer().busy() && waited < 5000; waited += 5) {
        SDL_Delay(5);
        changed = screen.frame() || changed;
    }
    ASSERT_FALSE(screen.renderer().busy());
    // The workers may finish between a frame and the look at them: one frame more shows it.
    changed = screen.frame() || changed;
    EXPECT_TRUE(changed) << "the sharp background replaces the preview";
    for (std::size_t i = 0; i < kBackground.size(); ++i)
        EXPECT_TRUE(near(screen.canvasPixel(kBackground[i].x, kBackground[i].y), background[i]))
            << "the background at " << i;
    EXPECT_FALSE(screen.frame()) << "then nothing changes";
}
