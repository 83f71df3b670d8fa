#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/ProgressStore.h"
#include "platform/sqlite/SqliteStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 100;

std::vector<std::string> makeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("sticker" + std::to_string(i));
    return keys;
}

// A folder of its own under the system's temporary folder, removed afterwards.
class BenchDir final {
public:
    BenchDir() {
        static int counter = 0;
        path_ = fs::temp_directory_path() / ("sumstars-store-bench-" + std::to_string(::getpid()) +
                                             "-" + std::to_string(counter++));
        std::error_code ec;
        fs::create_directories(path_, ec);
    }
    ~BenchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// Each write is timed on its own as well, because a checkpoint now and then makes the mean
// say little about a typical write.
void BM_SqliteStoreWrite(benchmark::State& state) {
    BenchDir dir;
    engine::Log log;
    auto store = platform::SqliteStore::open(dir.file("progress.db"), log);
    if (!store->isOnDisk()) state.SkipWithError("the store did not open on disk");
    const auto keys = makeKeys();
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));
    std::int32_t value = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store->setInt(keys[static_cast<std::size_t>(value) % kKeys], value);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        ++value;
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["p50_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[micros.size() * 99 / 100];
        state.counters["max_us"] = micros.back();
    }
}
BENCHMARK(BM_SqliteStoreWrite);

void BM_SqliteStoreRead(benchmark::State& state) {
    BenchDir dir;
    engine::Log log;
    auto store = platform::SqliteStore::open(dir.file("progress.db"), log);
    const auto keys = makeKeys();
    for (int i = 0; i < kKeys; ++i) store->setInt(keys[static_cast<std::size_t>(i)], i);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->getInt(keys[next]));
        next = (next + 1) % kKeys;
    }
}
BENCHMARK(BM_SqliteStoreRead);

void BM_MemoryStoreWrite(benchmark::State& state) {
    engine::MemoryStore store;
    const auto keys = makeKeys();
    std::int32_t value = 0;
    for (auto _ : state) {
        store.setInt(keys[static_cast<std::size_t>(value) % kKeys], value);
        ++value;
    }
    benchmark::DoNotOptimize(store.size());
}
BENCHMARK(BM_MemoryStoreWrite);

}  // namespace
