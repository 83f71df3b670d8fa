// A healthy store in trouble that is not its own: another program holds the file, the disk is
// full. The file is never moved aside, the game never waits on it, and what it writes lands
// once the trouble is over.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "StoreFiles.h"
#include "engine/Log.h"
#include "platform/sqlite/SqliteStore.h"

namespace {

using platform::SqliteStore;
using store_test::Holder;
using store_test::integrityOf;
using store_test::query;
using store_test::TempDir;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

void seed(const std::string& path) {
    engine::Log log;
    auto store = SqliteStore::open(path, log);
    ASSERT_TRUE(store->setInt("StarAward", 740));
    ASSERT_TRUE(store->setString("StickersName00", "unicorn"));
}

TEST(SqliteStoreTrouble, AFileHeldByAnotherProgramNeverHoldsUpTheGame) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    seed(path);
    Holder holder(path);
    ASSERT_TRUE(holder.held());

    engine::Log log;
    auto store = SqliteStore::open(path, log);
    EXPECT_TRUE(store->isOnDisk());
    EXPECT_EQ(store->getInt("StarAward"), 740);
    EXPECT_EQ(store->getString("StickersName00"), "unicorn");

    // What used to cost three seconds a write now costs the game a moment; the bound is far
    // above the store's own wait and far below the old one.
    using Clock = std::chrono::steady_clock;
    Clock::duration longest{};
    for (int i = 0; i < 20; ++i) {
        const auto before = Clock::now();
        EXPECT_FALSE(store->setInt("StarAward", 741 + i)) << "said saved while the file is held";
        longest = std::max(longest, Clock::now() - before);
    }
    EXPECT_LT(std::chrono::duration<double>(longest).count(), 0.25);
    EXPECT_EQ(store->getInt("StarAward"), 760);
    EXPECT_FALSE(store->canSave());
    EXPECT_EQ(store->unsavedCount(), 1u) << "later writes of a key replace the kept one";
    const auto lines = log.takeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(contains(lines[0], "could not save \"StarAward\"")) << lines[0];

    holder.letGo();
    EXPECT_TRUE(store->flush(10.0));
    EXPECT_TRUE(store->canSave());
    EXPECT_EQ(query(path, "SELECT value FROM progress WHERE key = 'StarAward'"),
              std::vector<std::string>{"760"});
    // With nothing kept, writes are saved before they return again.
    EXPECT_TRUE(store->setInt("StarAward", 800));
    store->close();
    EXPECT_EQ(integrityOf(path), "ok");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"progress.db"});
}

// Runs in a child process with a mount namespace of its own, where `folder` is a small file
// system; gives 0 when every check passed, 1 when such a file system cannot be made here.
int fullDisk(const std::string& folder) {
    if (unshare(CLONE_NEWNS) != 0) return 1;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 1;
    if (mount("sumstars-test", folder.c_str(), "tmpfs", 0, "size=512k") != 0) return 1;
    const std::string path = folder + "/progress.db";
    const std::string filler = folder + "/filler";

    {
        engine::Log log;
        auto store = SqliteStore::open(path, log);
        if (!store->setInt("StarAward", 740) || !store->setString("StickersName00", "unicorn"))
            return 10;
    }
    {
        std::ofstream fill(filler, std::ios::binary);
        const std::string block(4096, 'x');
        while (fill.write(block.data(), block.size()) && fill.flush()) {
        }
    }
    {
        engine::Log log;
        auto store = SqliteStore::open(path, log);
        if (store->getInt("StarAward") != 740) return 11;
        if (store->getString("StickersName00") != "unicorn") return 12;
        if (store->setInt("StarAward", 743)) return 13;
        if (store->getInt("StarAward") != 743) return 14;
        if (store->canSave()) return 15;
        for (const auto& line : log.takeRecent())
            if (contains(line, "moved it") || contains(line, "fresh")) return 16;
        // Space comes back: what was kept lands.
        if (std::remove(filler.c_str()) != 0) return 17;
        if (!store->flush(10.0)) return 18;
        if (!store->canSave()) return 19;
        store->close();
    }
    {
        engine::Log log;
        auto store = SqliteStore::open(path, log);
        if (store->getInt("StarAward") != 743) return 21;
        if (store->getString("StickersName00") != "unicorn") return 22;
        if (!log.takeRecent().empty()) return 23;
    }
    {
        std::ofstream fill(filler, std::ios::binary);
        const std::string block(4096, 'x');
        while (fill.write(block.data(), block.size()) && fill.flush()) {
        }
    }
    {
        // Still full at the end: the writes that are lost are counted in the log.
        engine::Log log;
        auto store = SqliteStore::open(path, log);
        store->setInt("StarAward", 744);
        store->setString("StickersName10", "rocket");
        store->close(0.3);
        const auto lines = log.takeRecent();
        if (lines.empty() || !contains(lines.back(), "2 write(s) could not be saved")) return 24;
    }
    if (std::remove(filler.c_str()) != 0 || integrityOf(path) != "ok") return 25;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (contains(entry.path().filename().string(), "broken")) return 26;
    return 0;
}

TEST(SqliteStoreTrouble, AHealthyStoreOnAFullDiskIsKeptAndCatchesUp) {
    TempDir dir;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) _exit(fullDisk(dir.path().string()));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    if (WEXITSTATUS(status) == 1) GTEST_SKIP() << "no small file system can be made here";
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "the child's check number " << WEXITSTATUS(status) << " failed";
}

}  // namespace
