#include <benchmark/benchmark.h>

#include <string>

#include "engine/World.h"
#include "game/Registry.h"
#include "game/common/StoreKeys.h"
#include "game/stickers/StickerPositionManager.h"
#include "game/stickers/stickerBookManager.h"
#include "game/stickers/stickerDesigns.h"
#include "game/stickers/stickerManager.h"
#include "scenes/BuildList.h"

// The game's own work on the sticker book with every page full: opening the
// book on a page of 60 stickers (the press and the frame after it) and
// turning a page (saving the 60 left, making the 60 of the next). Headless:
// no picture is decoded, as when the images are already made.
// bench/sticker_book_bench.sh measures the window: the first opening with
// its pictures, and the memory after every page.
namespace {

constexpr int kPerPage = 60;

struct FullBook {
    engine::MemoryStore store;
    engine::World world;

    FullBook() : world(scenes::buildList(), services()) {
        game::registerStatics(world);
        world.start(0);
        world.step();
        world.step();
    }

    engine::Services services() {
        game::resetStatics();
        for (int page = 0; page < 15; ++page) {
            store.setInt(keys::stickerCount(page), kPerPage);
            for (int i = 0; i < kPerPage; ++i) {
                const keys::StickerRecordKeys r = keys::stickerRecord(i, page);
                const std::string name =
                    std::string(stickerDesigns::name((page * 17 + i * 7) % 261)) + "(Clone)";
                const float x = -700.0f + 23.0f * static_cast<float>(i);
                const float y = -100.0f + 9.0f * static_cast<float>(page + i % 40);
                store.setString(r.name, name);
                store.setFloat(r.x, x);
                store.setFloat(r.y, y);
                // Drawn in the opposite order to the records, so that every one moves.
                store.setString(keys::stackingRecord(page, kPerPage - 1 - i),
                                keys::stackingValue(name, x, y));
            }
        }
        engine::Services s;
        s.store = &store;
        return s;
    }

    stickerManager& manager() { return *world.findComponent<stickerManager>(true); }
    stickerBookManager& pages() { return *world.findComponent<stickerBookManager>(true); }

    void open() {
        manager().stickerBookButton();
        pages().loadTheCurrentPage();
        world.step();
    }
    void close() {
        manager().stickerBookButton();
        world.step();
    }
};

void BM_OpenBookOn60Stickers(benchmark::State& state) {
    FullBook book;
    book.open();
    book.close();
    for (auto _ : state) {
        book.open();
        state.PauseTiming();
        book.close();
        state.ResumeTiming();
    }
    state.counters["stickers"] = static_cast<double>(book.world.findWithTag("stickers").size());
}

void BM_TurnPageOf60Stickers(benchmark::State& state) {
    FullBook book;
    book.open();
    for (auto _ : state) {
        book.pages().nextPage();
        book.world.step();  // the turn: save, remove, load
        book.world.step();  // the old page's stickers are gone at the end of the last frame
    }
    state.counters["stickers"] = static_cast<double>(book.world.findWithTag("stickers").size());
}

// The frame 0.2 s after a load that lays the page's 60 stickers in their stored order.
void BM_RestoreDrawingOrderOf60(benchmark::State& state) {
    FullBook book;
    book.open();
    StickerPositionManager& order = *book.world.findComponent<StickerPositionManager>(true);
    for (auto _ : state) order.Reposition();
    state.counters["stickers"] = static_cast<double>(book.world.findWithTag("stickers").size());
}

}  // namespace

BENCHMARK(BM_RestoreDrawingOrderOf60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBookOn60Stickers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnPageOf60Stickers)->Unit(benchmark::kMillisecond);
