#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "OffscreenWindow.h"
#include "engine/Camera.h"
#include "engine/Ui.h"
#include "engine/World.h"

// What one picture of a busy menu costs in the software renderer under SDL's
// offscreen driver: building it (every frame) and drawing it (when it changes,
// and once a second when it does not). bench/window_bench.sh runs the real game.
namespace {

void menuLikeScene(engine::World& w) {
    w.createObject("Main Camera").addComponent<engine::Camera>();
    engine::GameObject& canvas = w.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::RectTransform>().size = {1600, 1000};
    auto image = [&](const char* sprite, engine::Vec2 at,
                     engine::Vec2 size) -> engine::GameObject& {
        engine::GameObject& o = w.createObject(sprite, &canvas);
        o.transform.localPosition = {at.x, at.y, 0};
        o.addComponent<engine::RectTransform>().size = size;
        o.addComponent<engine::Image>().sprite = {sprite};
        return o;
    };
    image("ui/bg_menu.svg", {0, 0}, {1600, 1000});
    image("ui/ribbon.svg", {0, 380}, {800, 180});
    const char* buttons[] = {"ui/button_green.svg", "ui/button_blue.svg",   "ui/button_orange.svg",
                             "ui/button_pink.svg",  "ui/button_purple.svg", "ui/button_white.svg"};
    for (int i = 0; i < 6; ++i) {
        engine::GameObject& b =
            image(buttons[i], {-480.0f + 480 * (i % 3), 120.0f - 220 * (i / 3)}, {440, 160});
        b.addComponent<engine::Button>();
        engine::GameObject& label = w.createObject("Label", &b);
        label.addComponent<engine::RectTransform>().size = {440, 160};
        engine::Text& t = label.addComponent<engine::Text>();
        t.text = "Button " + std::to_string(i + 1);
        t.size = engine::textSize::large;
        t.shadow = true;
    }
    for (int i = 0; i < 4; ++i) image("ui/star_bright.svg", {-600.0f + 400 * i, -400}, {160, 160});
    image("ui/settings.svg", {700, 420}, {128, 128});
}

struct Bench {
    explicit Bench(bool progressive = false) : world(scenes()) {
        if (!window.open(world, progressive)) return;
        world.start(0);
        world.step();
    }
    static engine::SceneList scenes() {
        engine::SceneList list;
        list.add("menu", menuLikeScene);
        return list;
    }
    engine::World world;
    OffscreenWindow window;
};

void BM_BuildStillMenu(benchmark::State& state) {
    Bench b;
    if (!b.window) return state.SkipWithError("no window");
    b.window.renderer->build(b.world);
    for (auto _ : state) benchmark::DoNotOptimize(b.window.renderer->build(b.world));
    state.counters["commands"] = static_cast<double>(b.window.renderer->commandCount());
}

void BM_DrawMenu(benchmark::State& state) {
    Bench b;
    if (!b.window) return state.SkipWithError("no window");
    b.window.renderer->build(b.world);
    for (auto _ : state) {
        b.window.renderer->draw();
        b.window.window->present();
    }
}

// From nothing to the first picture on screen: complete (the driver), or with
// previews of the large pictures while workers rasterise them (the game).
void BM_FirstPictureOfTheMenu(benchmark::State& state) {
    for (auto _ : state) {
        Bench b(state.range(0) != 0);
        if (!b.window) return state.SkipWithError("no window");
        b.window.draw(b.world);
    }
}

}  // namespace

BENCHMARK(BM_BuildStillMenu);
BENCHMARK(BM_DrawMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPictureOfTheMenu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
