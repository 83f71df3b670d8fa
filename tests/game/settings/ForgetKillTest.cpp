#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "platform/sqlite/ProfileShelf.h"
#include "platform/sqlite/StoreFiles.h"

// Forgetting a child's progress stopped at any moment: the child's file is the
// old store, whole, or the fresh one, never a damaged one, and no other child's
// file changes.

namespace {

namespace fs = std::filesystem;
using platform::ProfileShelf;
using store_test::integrityOf;
using store_test::TempDir;

constexpr int kKeys = 40;
// What every forget keeps, as a grown-up's settings.
const std::vector<std::pair<std::string, engine::StoredValue>> kKept = {
    {"gentleMode", engine::StoredValue{1}}, {"dailyLimitMinutes", engine::StoredValue{30}}};

// Built by appending: GCC 12 gives a false -Wrestrict warning for "k" + std::to_string(k).
std::string keyOf(int k) { return std::string("k").append(std::to_string(k)); }

// Fills the second child's store, all its keys written as one, and forgets it,
// over and over, until killed.
[[noreturn]] void forgetUntilKilled(const std::string& first) {
    engine::Log log;
    ProfileShelf shelf(first, log);
    for (int round = 0;; ++round) {
        engine::ProgressStore* store = shelf.storeOf(2);
        if (!store) _exit(10);
        std::vector<std::pair<std::string, engine::StoredValue>> keys;
        for (int k = 0; k < kKeys; ++k) keys.emplace_back(keyOf(k), engine::StoredValue{round});
        if (!store->writeAll(keys)) _exit(12);
        if (!shelf.forget(2, kKept)) _exit(11);
    }
}

}  // namespace

TEST(ForgetKill, AStopAtAnyMomentLeavesTheOldStoreOrAFreshOne) {
    TempDir dir;
    const std::string first = dir.file("progress.db");
    {
        engine::Log log;
        ProfileShelf shelf(first, log);
        ASSERT_EQ(shelf.add(), 2);
        shelf.storeOf(1)->setInt("StarAward", 42);
        shelf.storeOf(2)->writeAll(kKept);
        shelf.close();
    }
    const std::string second = ProfileShelf::storePath(first, 2);
    for (int kill = 0; kill < 30; ++kill) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) forgetUntilKilled(first);
        usleep(static_cast<useconds_t>(5'000 + 7'000 * (kill % 7)));
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

        engine::Log log;
        ProfileShelf shelf(first, log);
        EXPECT_EQ(integrityOf(second), "ok") << "kill " << kill;
        for (const std::string& line : log.takeRecent())
            EXPECT_EQ(line.find("broken"), std::string::npos) << "kill " << kill << ": " << line;
        // The old store holds one round in every key; the fresh one holds none. Both
        // hold every kept value.
        engine::ProgressStore& store = *shelf.storeOf(2);
        const std::optional<engine::StoredValue> round = store.read(keyOf(0));
        for (int k = 1; k < kKeys; ++k)
            EXPECT_EQ(store.read(keyOf(k)), round) << "kill " << kill << ", key " << k;
        for (const auto& [key, value] : kKept)
            EXPECT_EQ(store.read(key), value) << "kill " << kill << ", kept " << key;
        EXPECT_TRUE(store.canSave()) << "kill " << kill;
        EXPECT_EQ(shelf.storeOf(1)->getInt("StarAward"), 42) << "the other child untouched";
        EXPECT_EQ(shelf.children().size(), 2u);
        shelf.close();
    }
    EXPECT_TRUE(fs::exists(second));
}
