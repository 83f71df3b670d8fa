#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "SdlScreen.h"
#include "engine/Ui.h"
#include "scenes/BuildList.h"
#include "support/GameWorld.h"

namespace {

using sdl_test::SdlScreen;

constexpr std::array<const char*, 3> kBackgrounds = {"ui/bg_menu.svg", "ui/bg_quiz.svg",
                                                     "ui/bg_results.svg"};
// Of one size, so that one goes for one that comes.
constexpr std::array<const char*, 3> kTitles = {"Sums 1", "Sums 2", "Sums 3"};
constexpr engine::Color kMagenta{1, 0, 1, 1};

// Three screens of a whole-screen picture and a title, one shown at a time,
// over a magenta box that shows wherever a picture is missing.
struct ThreeScreens {
    std::array<engine::GameObject*, 3> screens{};

    engine::SceneBuilder builder() {
        return [this](engine::World& w) {
            engine::GameObject& canvas = sdl_test::addCanvas(w);
            sdl_test::addBox(w, canvas, "Gap", {0, 0}, {1600, 1000}, kMagenta);
            for (std::size_t i = 0; i < screens.size(); ++i) {
                engine::GameObject& s =
                    engine::createElement(w, canvas, "Screen", {0, 0}, {1600, 1000});
                s.addComponent<engine::Image>().sprite = {kBackgrounds[i]};
                engine::GameObject& title =
                    engine::createElement(w, s, "Title", {0, 300}, {1200, 200});
                engine::Text& t = title.addComponent<engine::Text>();
                t.text = kTitles[i];
                t.size = engine::textSize::huge;
                s.setActive(i == 0);
                screens[i] = &s;
            }
        };
    }
};

int magentaPixels(const SdlScreen& s, int width, int height) {
    int n = 0;
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2)
            if (s.pixel(x, y) == sdl_test::Rgb{255, 0, 255}) ++n;
    return n;
}

class CacheBudget : public ::testing::TestWithParam<bool> {
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 250;

    CacheBudget() : screen(kWidth, kHeight, scene.builder(), GetParam()) {}

    // Shows screen `i` alone and runs frames until its pictures are made;
    // no frame on the way may show a gap where a picture belongs.
    void show(std::size_t i) {
        for (std::size_t j = 0; j < scene.screens.size(); ++j) scene.screens[j]->setActive(j == i);
        screen.frame();
        EXPECT_EQ(magentaPixels(screen, kWidth, kHeight), 0) << "the first frame of screen " << i;
        for (int waited = 0; screen.renderer().busy() && waited < 5000; waited += 5) {
            SDL_Delay(5);
            screen.frame();
            EXPECT_EQ(magentaPixels(screen, kWidth, kHeight), 0) << "screen " << i;
        }
        ASSERT_FALSE(screen.renderer().busy());
        screen.frame();
    }
    void expectHeld(std::array<bool, 3> held) {
        SCOPED_TRACE(std::to_string(held[0]) + std::to_string(held[1]) + std::to_string(held[2]));
        for (std::size_t i = 0; i < held.size(); ++i) {
            EXPECT_EQ(images().holds(kBackgrounds[i]), held[i]) << kBackgrounds[i];
            EXPECT_EQ(texts().holds(kTitles[i]), held[i]) << kTitles[i];
        }
    }
    platform::ImageCache& images() { return screen.renderer().images(); }
    platform::TextCache& texts() { return screen.renderer().texts(); }

    ThreeScreens scene;
    SdlScreen screen;
};

// Under the budget nothing goes; once over it, what the picture does not draw
// goes, the least recently drawn first, and comes back when drawn again,
// looking as it did, with no frame showing a gap meanwhile.
TEST_P(CacheBudget, WhatIsNotDrawnGoesOldestFirstAndComesBack) {
    ASSERT_TRUE(screen.ok());
    show(0);
    const std::vector<Uint8> first = screen.pixels();
    show(1);
    expectHeld({true, true, false});
    // Room for these two screens' pictures and labels, not for a third.
    images().setBudget(images().bytes());
    texts().setBudget(texts().bytes());

    show(2);
    expectHeld({false, true, true});
    show(0);
    expectHeld({true, false, true});
    EXPECT_TRUE(screen.pixels() == first) << "the first screen looks as it did";

    // What the picture draws stays, whatever the budget.
    images().setBudget(0);
    texts().setBudget(0);
    screen.frame();
    expectHeld({true, false, false});
    EXPECT_TRUE(screen.pixels() == first);
    EXPECT_EQ(screen.world().log().takeRecent(), std::vector<std::string>{}) << "nothing failed";
}

INSTANTIATE_TEST_SUITE_P(Window, CacheBudget, ::testing::Values(false, true), [](const auto& info) {
    return std::string(info.param ? "MadeOnWorkers" : "MadeAtOnce");
});

// A walk through every scene of the game, at a quarter of the pixels of a
// 1600 x 1000 window and so with a quarter of the budgets: every scene's
// pictures fit in them, what is kept never passes them, the menu's own
// pictures go on the way, and every scene, the menu again at the end among
// them, looks as a renderer that has kept nothing draws it.
TEST(CacheBudgetGame, AWalkThroughEverySceneStaysInTheBudgetAndLooksAsFreshlyDrawn) {
    sdl_test::useOffscreenDrivers();
    testing_support::GameWorld game;
    engine::World& world = game.world();
    platform::WindowOptions options;
    options.width = 800;
    options.height = 500;
    auto window = platform::SdlWindow::open(options, world.log());
    ASSERT_TRUE(window);
    const platform::AssetLocator assets = sdl_test::testAssets();
    platform::SceneRenderer renderer(window->renderer(), assets, world.log());
    renderer.images().setBudget(platform::ImageCache::kBudgetBytes / 4);
    renderer.texts().setBudget(platform::TextCache::kBudgetBytes / 4);
    world.setScreenSize(window->pixelSize().x, window->pixelSize().y);

    auto picture = [&](platform::SceneRenderer& r) {
        r.build(world);
        r.draw();
        std::vector<Uint8> pixels(static_cast<std::size_t>(800 * 500 * 3));
        SDL_RenderReadPixels(window->renderer(), nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(),
                             800 * 3);
        return pixels;
    };
    auto visit = [&](int index) {
        game.run("load " + std::to_string(index));
        for (int i = 0; i < 30; ++i) {
            world.step();
            renderer.build(world);
        }
        const std::string scene = game.value("scene");
        EXPECT_LE(renderer.images().bytes(), platform::ImageCache::kBudgetBytes / 4) << scene;
        EXPECT_LE(renderer.texts().bytes(), platform::TextCache::kBudgetBytes / 4) << scene;
        platform::SceneRenderer fresh(window->renderer(), assets, world.log());
        EXPECT_TRUE(picture(renderer) == picture(fresh)) << scene;
    };
    const int scenes = scenes::buildList().size();
    for (int i = 0; i < scenes; ++i) visit(i);
    EXPECT_FALSE(renderer.images().holds("ui/tutorial.svg")) << "the menu's own pictures went";
    visit(0);
    for (const std::string& line : world.log().takeRecent())
        EXPECT_EQ(line.find("cannot draw"), std::string::npos) << line;
}

}  // namespace
