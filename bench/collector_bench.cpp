#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenWindow.h"
#include "engine/World.h"
#include "game/Registry.h"
#include "game/common/StoreKeys.h"
#include "game/stickers/CollectorBookButtonManager.h"
#include "game/stickers/CollectorBookManager.h"
#include "game/stickers/stickerDesigns.h"
#include "platform/sdl/ImageCache.h"
#include "scenes/BuildList.h"

// The collector book on the real main menu, every design collected, in the
// software renderer at 1600 x 1000 under SDL's offscreen driver: the game's
// own work of a page turn (a recount of every design), the first drawing of
// a page (its sticker pictures made), and the pictures kept while a child
// turns through the whole book, against the picture budget.
// bench/collector_bench.sh measures the whole program's resident memory.
namespace {

struct Book {
    explicit Book(bool withWindow) : world(scenes::buildList(), services()) {
        game::registerStatics(world);
        for (std::string_view design : stickerDesigns::names())
            store.setString(design, keys::Collected);
        store.setInt(keys::Tutorials, 1);
        if (withWindow && !window.open(world)) return;
        world.start(0);
        world.step();
        world.findComponent<CollectorBookButtonManager>()->theCollectorBook();
        world.step();
        pages = world.findComponent<CollectorBookManager>();
    }
    engine::Services services() {
        game::resetStatics();
        engine::Services s;
        s.store = &store;
        return s;
    }
    void turn() {
        pages->nextPage();
        world.step();
    }
    void draw() { window.draw(world); }

    engine::MemoryStore store;
    engine::World world;
    OffscreenWindow window;
    CollectorBookManager* pages = nullptr;
};

// One frame with a page turn: the recount of every design and the new page shown.
void BM_CollectorPageTurn(benchmark::State& state) {
    Book book(false);
    for (auto _ : state) book.turn();
    state.counters["designs"] = stickerDesigns::count();
}

// A page turn drawn, its pictures made afresh each time (as on a first visit).
void BM_CollectorPageFirstDrawn(benchmark::State& state) {
    Book book(true);
    if (!book.window) return state.SkipWithError("no window");
    book.draw();
    for (auto _ : state) {
        state.PauseTiming();
        book.window.renderer->images().clear();
        state.ResumeTiming();
        book.turn();
        book.draw();
    }
}

// Every page of the book twice round, drawn: the most the pictures held.
void BM_CollectorWholeBookPictures(benchmark::State& state) {
    for (auto _ : state) {
        Book book(true);
        if (!book.window) return state.SkipWithError("no window");
        std::size_t most = 0;
        double firstVisits = 0;  // ms, the pages after the first, first time round
        double again = 0;        // ms, the same pages the second time round
        for (int i = 0; i < 2 * CollectorBookManager::kPages; ++i) {
            const auto start = std::chrono::steady_clock::now();
            book.draw();
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            if (i % CollectorBookManager::kPages != 0)
                (i < CollectorBookManager::kPages ? firstVisits : again) += took.count();
            most = std::max(most, book.window.renderer->images().bytes());
            book.turn();
        }
        const double turns = CollectorBookManager::kPages - 1;
        state.counters["page_first_drawn_ms"] = firstVisits / turns;
        state.counters["page_drawn_again_ms"] = again / turns;
        state.counters["most_picture_MB"] = static_cast<double>(most) / (1 << 20);
        state.counters["budget_MB"] =
            static_cast<double>(platform::ImageCache::kBudgetBytes) / (1 << 20);
    }
}

}  // namespace

BENCHMARK(BM_CollectorPageTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollectorPageFirstDrawn)->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_CollectorWholeBookPictures)->Unit(benchmark::kMillisecond)->Iterations(1);
