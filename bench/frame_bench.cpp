#include <benchmark/benchmark.h>

#include "engine/Random.h"
#include "engine/World.h"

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
