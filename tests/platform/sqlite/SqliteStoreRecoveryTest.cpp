#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "StoreFiles.h"
#include "engine/Log.h"
#include "platform/sqlite/SqliteStore.h"

namespace {

namespace fs = std::filesystem;
using platform::SqliteStore;
using store_test::integrityOf;
using store_test::query;
using store_test::readBytes;
using store_test::TempDir;
using store_test::writeBytes;

std::string randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(generator() & 0xff);
    return bytes;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The names in `dir` that a broken store was moved to (without its companion files).
std::vector<std::string> brokenFiles(const TempDir& dir) {
    static const std::regex name(R"(progress\.db\.broken-\d{8}-\d{6})");
    std::vector<std::string> found;
    for (const auto& entry : dir.entries())
        if (std::regex_match(entry, name)) found.push_back(entry);
    return found;
}

// Opens the store at `path` again and checks it is a working file store with nothing to say.
void expectFreshStoreWorks(const std::string& path) {
    engine::Log log;
    {
        auto store = SqliteStore::open(path, log);
        ASSERT_TRUE(store->isOnDisk());
        store->setInt("stars", 9);
    }
    auto store = SqliteStore::open(path, log);
    EXPECT_TRUE(store->isOnDisk());
    EXPECT_EQ(store->getInt("stars"), 9);
    EXPECT_TRUE(log.takeRecent().empty());
    EXPECT_EQ(integrityOf(path), "ok");
}

// Opens a store over a broken file and checks that it was moved aside with one log line
// naming where it went, that the fresh store starts empty, and that the old bytes are kept.
void expectMovedAside(const TempDir& dir, const std::string& path, const std::string& bytes,
                      const std::string& reason) {
    engine::Log log;
    {
        auto store = SqliteStore::open(path, log);
        EXPECT_TRUE(store->isOnDisk());
        EXPECT_FALSE(store->hasKey("stars"));
    }
    const auto broken = brokenFiles(dir);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_TRUE(readBytes(dir.file(broken[0])) == bytes) << "the moved file was changed";

    const auto lines = log.takeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(contains(lines[0], "progress store " + path + " could not be used")) << lines[0];
    EXPECT_TRUE(contains(lines[0], reason)) << lines[0];
    EXPECT_TRUE(contains(lines[0], "moved it to " + dir.file(broken[0]))) << lines[0];
    EXPECT_TRUE(contains(lines[0], "starting a fresh store")) << lines[0];

    expectFreshStoreWorks(path);
}

TEST(SqliteStore, BrokenFileIsMovedAside) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string walBytes;  // a stale -wal file beside it, when not empty
        const char* reason;
    };
    std::string badHeader = std::string("SQLite format 3") + '\0' + randomBytes(4080, 3);
    // A page size of 7 is not a power of two, so SQLite cannot take this for a database.
    badHeader[16] = 0;
    badHeader[17] = 7;
    const std::vector<Case> cases = {
        {"random bytes", randomBytes(8192, 1), "", "file is not a database"},
        {"a text file", "shopping list: apples, pears\n", "", "file is not a database"},
        {"a database header over garbage", badHeader, "", "file is not a database"},
        {"random bytes with a stale WAL", randomBytes(8192, 4), randomBytes(5000, 5),
         "file is not a database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("progress.db");
        writeBytes(path, c.bytes);
        if (!c.walBytes.empty()) writeBytes(path + "-wal", c.walBytes);
        // SQLite may empty or delete a WAL it cannot use; it must not reach the fresh store.
        expectMovedAside(dir, path, c.bytes, c.reason);
    }
}

TEST(SqliteStore, EmptyFileIsAFreshDatabase) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    writeBytes(path, "");
    ASSERT_EQ(fs::file_size(path), 0u);
    engine::Log log;
    {
        auto store = SqliteStore::open(path, log);
        EXPECT_TRUE(store->isOnDisk());
        store->setInt("stars", 2);
    }
    EXPECT_TRUE(log.takeRecent().empty());
    EXPECT_TRUE(brokenFiles(dir).empty());
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"progress.db"});
    auto store = SqliteStore::open(path, log);
    EXPECT_EQ(store->getInt("stars"), 2);
}

TEST(SqliteStore, CorruptedPageIsMovedAside) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    {
        engine::Log log;
        auto store = SqliteStore::open(path, log);
        // Enough rows to fill page 2, the progress table's first page, without splitting it.
        for (int i = 0; i < 40; ++i)
            store->setString("sticker" + std::to_string(100 + i), std::string(60, 'a' + i % 26));
    }
    ASSERT_EQ(integrityOf(path), "ok");
    constexpr std::size_t kPageSize = 4096;
    std::string bytes = readBytes(path);
    ASSERT_GE(bytes.size(), 3 * kPageSize);
    const std::string garbage = randomBytes(kPageSize / 2, 7);
    bytes.replace(kPageSize + kPageSize / 4, garbage.size(), garbage);
    writeBytes(path, bytes);
    ASSERT_NE(integrityOf(path), "ok");

    expectMovedAside(dir, path, bytes, "integrity check");
}

// A progress table that statements can be prepared against but that would refuse or change
// the game's writes is no use to the game: the file is moved aside like a damaged one.
TEST(SqliteStore, UnusableSchemaIsMovedAside) {
    struct Case {
        const char* name;
        const char* sql;
    };
    const std::vector<Case> cases = {
        {"other columns",
         "CREATE TABLE progress(name TEXT, score INTEGER);"
         "INSERT INTO progress VALUES('Ada', 3);"},
        {"a whole-number key",
         "CREATE TABLE progress(key INTEGER PRIMARY KEY NOT NULL, "
         "kind INTEGER NOT NULL, value);"},
        {"an extra required column",
         "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, "
         "kind INTEGER NOT NULL, value, owner TEXT NOT NULL);"},
        {"a strict value type",
         "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, "
         "kind INTEGER NOT NULL, value TEXT) STRICT;"},
        {"a check",
         "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, "
         "kind INTEGER NOT NULL CHECK(kind < 1), value);"},
        {"a trigger that refuses writes",
         "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "CREATE TRIGGER no BEFORE INSERT ON progress BEGIN SELECT RAISE(ABORT, 'no'); END;"},
        {"a view in its place",
         "CREATE TABLE other(a); CREATE VIEW progress AS SELECT a FROM "
         "other;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("progress.db");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
        expectMovedAside(dir, path, readBytes(path), "progress table");
    }
}

// A file cut short (a copy that stopped half way, a card pulled out) is damaged: it is moved
// aside with its bytes, never opened as if it were whole.
TEST(SqliteStore, TruncatedFileIsMovedAside) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    {
        engine::Log log;
        auto store = SqliteStore::open(path, log);
        for (int i = 0; i < 300; ++i)
            store->setString("StickersName" + std::to_string(i) + "0", std::string(40, 'x'));
    }
    std::string bytes = readBytes(path);
    ASSERT_GT(bytes.size(), 4u * 4096);
    bytes.resize(bytes.size() / 2 + 100);
    writeBytes(path, bytes);
    expectMovedAside(dir, path, bytes, "");
}

// A file the game may not read is left exactly as it is, and nothing is written over it.
TEST(SqliteStore, UnreadableFileIsLeftAsItIs) {
    if (geteuid() == 0) GTEST_SKIP() << "every file is readable to root";
    TempDir dir;
    const std::string path = dir.file("progress.db");
    {
        engine::Log log;
        auto store = SqliteStore::open(path, log);
        store->setInt("StarAward", 740);
    }
    const std::string bytes = readBytes(path);
    fs::permissions(path, fs::perms::none);
    {
        engine::Log log;
        auto store = SqliteStore::open(path, log);
        EXPECT_FALSE(store->canSave());
        EXPECT_FALSE(store->setInt("StarAward", 100));
        const auto lines = log.takeRecent();
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(contains(lines[0], "left it as it is")) << lines[0];
    }
    EXPECT_TRUE(brokenFiles(dir).empty());
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(readBytes(path) == bytes);
}

TEST(SqliteStore, UnusablePathFallsBackToMemory) {
    struct Case {
        const char* name;
        const char* file;
        void (*make)(const TempDir& dir);
        const char* said;
    };
    const std::vector<Case> cases = {
        {"a folder where the file should be", "progress.db",
         [](const TempDir& dir) {
             fs::create_directories(dir.file("progress.db"));
             writeBytes(dir.file("progress.db/keep.txt"), "keep me");
         },
         "keeping progress in memory for this run"},
        // Nothing is there to lose, so the store keeps trying to make the file.
        {"a file where a folder should be", "saves/progress.db",
         [](const TempDir& dir) { writeBytes(dir.file("saves"), "not a folder"); },
         "keeping new progress in memory and trying again later"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.make(dir);
        const auto before = dir.entries();
        const std::string path = dir.file(c.file);
        engine::Log log;
        auto store = SqliteStore::open(path, log);
        EXPECT_FALSE(store->isOnDisk());
        store->setInt("stars", 4);
        store->setString("name", "Ada");
        EXPECT_EQ(store->getInt("stars"), 4);
        EXPECT_EQ(store->getString("name"), "Ada");

        const auto lines = log.takeRecent();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(contains(lines[0], path)) << lines[0];
        EXPECT_TRUE(contains(lines[0], c.said)) << lines[0];
        EXPECT_FALSE(store->canSave());
        EXPECT_EQ(dir.entries(), before);
        if (fs::is_directory(path)) {
            EXPECT_EQ(readBytes(path + "/keep.txt"), "keep me");
        }
    }
}

// Runs in a child process whose files may not grow past 1 MiB, so that a large write fails
// the way it would on a full disk. With `roomLater` the limit is lifted again and the kept
// writes must land; without it they must be counted as lost when the store closes.
// Returns 0 when every check passed.
int writeOverTheLimit(const std::string& path, const std::string& big, bool roomLater) {
    std::signal(SIGXFSZ, SIG_IGN);
    engine::Log log;
    auto store = SqliteStore::open(path, log);
    if (!store->isOnDisk()) return 10;
    if (!store->setInt("before", 1)) return 11;
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return 12;
    const rlimit unlimited = limit;
    limit.rlim_cur = 1 << 20;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 13;

    if (store->setString("big", big)) return 14;
    if (store->getString("big") != big) return 15;
    auto lines = log.takeRecent();
    if (lines.size() != 1 || !contains(lines[0], "could not save \"big\"") ||
        !contains(lines[0], "trying again later"))
        return 16;
    // A later write waits behind the one that did not fit: they land in the order made.
    if (store->setInt("after", 2)) return 17;
    if (store->getInt("after") != 2 || store->getString("big") != big) return 18;
    if (store->canSave()) return 19;

    if (roomLater) {
        if (setrlimit(RLIMIT_FSIZE, &unlimited) != 0) return 20;
        if (!store->flush(10.0)) return 21;
        if (!store->canSave()) return 22;
        lines = log.takeRecent();
        if (lines.size() != 1 || !contains(lines[0], "can save again")) return 23;
        store->close();
        if (!log.takeRecent().empty()) return 24;
    } else {
        store->close(0.2);
        lines = log.takeRecent();
        if (lines.empty() || !contains(lines.back(),
                                       "2 write(s) could not be saved before the "
                                       "game closed and are lost"))
            return 25;
    }
    return 0;
}

TEST(SqliteStore, WritesThatDoNotFitAreKeptInOrderAndLandWhenThereIsRoom) {
    for (const bool roomLater : {true, false}) {
        SCOPED_TRACE(roomLater ? "room comes back" : "the disk stays full");
        TempDir dir;
        const std::string path = dir.file("progress.db");
        const std::string big(4 << 20, 'b');
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) _exit(writeOverTheLimit(path, big, roomLater));
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        ASSERT_EQ(WEXITSTATUS(status), 0)
            << "the child's check number " << WEXITSTATUS(status) << " failed";

        EXPECT_EQ(integrityOf(path), "ok");
        engine::Log log;
        auto store = SqliteStore::open(path, log);
        EXPECT_EQ(store->getInt("before"), 1);
        EXPECT_EQ(store->hasKey("after"), roomLater);
        EXPECT_EQ(store->hasKey("big"), roomLater);
        if (roomLater) {
            EXPECT_EQ(store->getInt("after"), 2);
            EXPECT_TRUE(store->getString("big") == big);
        }
        EXPECT_TRUE(log.takeRecent().empty());
    }
}

}  // namespace
