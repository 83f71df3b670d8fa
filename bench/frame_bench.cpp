#include <benchmark/benchmark.h>

#include <array>

#include "engine/Random.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/Registry.h"
#include "scenes/BuildList.h"

namespace {

class Idle final : public engine::Behaviour<Idle> {
public:
    static constexpr const char* kClassName = "Idle";
};

class Mover final : public engine::Behaviour<Mover> {
public:
    static constexpr const char* kClassName = "Mover";
    float speed = 30;
    void onFrame() override {
        engine::Vec3& p = gameObject().transform.localPosition;
        p.x += speed * world().deltaTime();
        if (p.x > 800) p.x = -800;
    }
};

template <class T>
void frameOf(benchmark::State& state) {
    engine::SceneList list;
    const int n = static_cast<int>(state.range(0));
    list.add("bench", [n](engine::World& w) {
        for (int i = 0; i < n; ++i) w.createObject("o").addComponent<T>();
    });
    engine::World world(std::move(list));
    world.start(0);
    world.step();
    for (auto _ : state) world.step();
    state.SetItemsProcessed(state.iterations() * n);
}

// A component that describes as many operations and fields as the game's managers do.
class Wide final : public engine::Behaviour<Wide> {
public:
    static constexpr const char* kClassName = "Wide";
    static constexpr std::array<const char*, 8> kNames{"a", "b", "c", "d", "e", "f", "g", "h"};
    std::array<int, 8> counts{};
    std::array<float, 8> amounts{};
    int taps = 0;
    void other() {}
    void tapped() { ++taps; }
    void describe(engine::Describer& d) override {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            d.op(kNames[i], &Wide::other);
            d.field(kNames[i], counts[i]);
            d.field(kNames[i], amounts[i]);
        }
        d.op("tapped", &Wide::tapped);
    }
};

void tap(engine::World& world, engine::Vec2 canvasPoint) {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::PointerDown;
    e.position = world.canvasToScreen(canvasPoint);
    world.queueInput(e);
    e.kind = engine::InputEvent::Kind::PointerUp;
    world.queueInput(e);
}

// A frame with a tap on a control bound to the last operation of a wide component.
void BM_FrameWithTap(benchmark::State& state) {
    engine::SceneList list;
    list.add("bench", [](engine::World& w) {
        auto& canvas = w.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        auto& b = w.createObject("Button", &canvas);
        b.addComponent<engine::RectTransform>().size = {200, 120};
        b.addComponent<engine::Image>();
        b.addComponent<engine::Button>().bind(b.addComponent<Wide>(), &Wide::tapped);
    });
    engine::World world(std::move(list));
    world.start(0);
    world.step();
    const Wide& wide = *world.findComponent<Wide>();
    for (auto _ : state) {
        tap(world, {0, 0});
        world.step();
    }
    if (wide.taps != static_cast<int>(state.iterations())) state.SkipWithError("a tap was lost");
    state.SetItemsProcessed(state.iterations());
}

// A frame with a tap on the settings screen's music switch: the game's own
// screen, headless, its control bound to a manager that describes 60 names.
void BM_FrameWithTapOnMusicSwitch(benchmark::State& state) {
    engine::MemoryStore store;
    engine::Services services;
    services.store = &store;
    game::resetStatics();
    engine::World world(scenes::buildList(), services);
    game::registerStatics(world);
    world.start(0);
    world.loadScene("Settings");
    world.step();
    world.step();
    engine::GameObject* music = world.find("MusicSwitch");
    if (!music) {
        state.SkipWithError("no music switch");
        return;
    }
    const engine::Vec3 at = music->worldPosition();
    const std::string look = music->getComponent<engine::Image>()->sprite.asset;
    tap(world, {at.x, at.y});
    world.step();
    if (music->getComponent<engine::Image>()->sprite.asset == look) {
        state.SkipWithError("a tap does not reach the switch");
        return;
    }
    for (auto _ : state) {
        tap(world, {at.x, at.y});
        world.step();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FrameIdleComponents(benchmark::State& state) { frameOf<Idle>(state); }
void BM_FrameMovingComponents(benchmark::State& state) { frameOf<Mover>(state); }

void BM_RandomDraws(benchmark::State& state) {
    engine::Random r(42);
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < 10000; ++i) sum += r.range(0, 100);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

}  // namespace

BENCHMARK(BM_FrameIdleComponents)->Arg(1000);
BENCHMARK(BM_FrameMovingComponents)->Arg(1000);
BENCHMARK(BM_RandomDraws);
BENCHMARK(BM_FrameWithTap);
BENCHMARK(BM_FrameWithTapOnMusicSwitch);
