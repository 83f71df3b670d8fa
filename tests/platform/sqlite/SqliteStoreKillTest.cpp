#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "StoreFiles.h"
#include "engine/Log.h"
#include "platform/sqlite/SqliteStore.h"

namespace {

using platform::SqliteStore;
using store_test::integrityOf;
using store_test::TempDir;

constexpr std::int32_t kNeverReached = 10'000'000;

// Built by appending: GCC 12 gives a false -Wrestrict warning for "k" + std::to_string(i).
std::string keyOf(std::int32_t i) { return std::string("k").append(std::to_string(i)); }
std::int32_t intOf(std::int32_t i) { return i * 7 + 1; }
std::string stringOf(std::int32_t i) { return "answer " + std::to_string(i); }
bool holdsString(std::int32_t i) { return i % 3 == 2; }

// A page of records written as one: every key of it holds the number of the round.
constexpr int kPageKeys = 24;
std::string pageKey(int j) { return std::string("page").append(std::to_string(j)); }

// A quiz's day count written with its missed sum as one: the count holds the number of the
// round, and the table holds that round's row alone.
std::string rowOf(std::int32_t i) { return std::string("r").append(std::to_string(i)); }

// What a writer writes, round after round.
enum class Writes {
    Keys,     // k<first>, k<first+1>, ...
    Pages,    // a page of records written as one
    Quizzes,  // a count and a record written as one
};

// The child: writes round after round and reports each index on `ack` once its write has
// returned saved, until it is killed.
[[noreturn]] void writeUntilKilled(const std::string& path, std::int32_t first, int ack,
                                   Writes writes) {
    engine::Log log;
    auto store = SqliteStore::open(path, log);
    if (!store->isOnDisk()) _exit(10);
    for (std::int32_t i = first; i < kNeverReached; ++i) {
        bool saved = false;
        if (writes == Writes::Quizzes) {
            saved = store->writeWithRecords(
                {{"D", engine::StoredValue{i}}},
                {{"missed", rowOf(i), "1;2025-03-14;0"}, {"missed", rowOf(i - 1), std::nullopt}});
        } else if (writes == Writes::Pages) {
            std::vector<std::pair<std::string, engine::StoredValue>> page;
            for (int j = 0; j < kPageKeys; ++j) page.emplace_back(pageKey(j), i);
            saved = store->writeAll(page);
        } else if (holdsString(i)) {
            saved = store->setString(keyOf(i), stringOf(i));
        } else {
            saved = store->setInt(keyOf(i), intOf(i));
        }
        if (!saved) _exit(12);
        if (::write(ack, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(11);
    }
    _exit(0);
}

// Starts a writer at index `first`, kills it once it has acknowledged `wanted` writes, and
// gives the index after the last acknowledged one, or -1 on failure.
std::int32_t killWriterAfter(const std::string& path, std::int32_t first, int wanted,
                             Writes writes = Writes::Keys) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return -1;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        return -1;
    }
    if (pid == 0) {
        close(fds[0]);
        writeUntilKilled(path, first, fds[1], writes);
    }
    close(fds[1]);

    std::int32_t next = first;
    bool killed = false;
    bool inOrder = true;
    char buffer[4096];
    std::size_t held = 0;
    for (;;) {
        pollfd readable{fds[0], POLLIN, 0};
        if (poll(&readable, 1, 30'000) <= 0) {
            ADD_FAILURE() << "the writer went quiet";
            break;
        }
        const ssize_t got = read(fds[0], buffer + held, sizeof buffer - held);
        if (got <= 0) break;
        held += static_cast<std::size_t>(got);
        std::size_t used = 0;
        for (; held - used >= sizeof(std::int32_t); used += sizeof(std::int32_t)) {
            std::int32_t index = 0;
            std::memcpy(&index, buffer + used, sizeof index);
            inOrder = inOrder && index == next;
            next = index + 1;
        }
        std::memmove(buffer, buffer + used, held - used);
        held -= used;
        if (!killed && next - first >= wanted) {
            kill(pid, SIGKILL);
            killed = true;
        }
    }
    if (!killed) kill(pid, SIGKILL);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(inOrder);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended by itself with status " << status;
    return killed ? next : -1;
}

TEST(SqliteStore, KilledWriterLosesNoAcknowledgedWrite) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    // Rounds of different lengths, so that some kills are likely to land during a WAL
    // checkpoint, which comes every few hundred writes.
    std::int32_t acknowledged = 0;
    for (const int wanted : {300, 700, 1100}) {
        SCOPED_TRACE("after " + std::to_string(wanted) + " writes");
        const std::int32_t next = killWriterAfter(path, acknowledged, wanted);
        ASSERT_GT(next, acknowledged);
        acknowledged = next;

        EXPECT_EQ(integrityOf(path), "ok");
        engine::Log log;
        auto store = SqliteStore::open(path, log);
        ASSERT_TRUE(store->isOnDisk());
        for (std::int32_t i = 0; i < acknowledged; ++i) {
            if (holdsString(i)) ASSERT_EQ(store->getString(keyOf(i)), stringOf(i)) << keyOf(i);
            else ASSERT_EQ(store->getInt(keyOf(i)), intOf(i)) << keyOf(i);
        }
        EXPECT_TRUE(log.takeRecent().empty());
    }
}

// A page's records written as one are found after a kill all from one round, never half of
// one and half of another, and never older than the last round that was acknowledged.
TEST(SqliteStore, KilledWriterLeavesNoPageHalfWritten) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    std::int32_t acknowledged = 0;
    for (const int wanted : {40, 90, 150, 230}) {
        SCOPED_TRACE("after " + std::to_string(wanted) + " pages");
        const std::int32_t next = killWriterAfter(path, acknowledged, wanted, Writes::Pages);
        ASSERT_GT(next, acknowledged);
        EXPECT_EQ(integrityOf(path), "ok");
        engine::Log log;
        auto store = SqliteStore::open(path, log);
        const std::int32_t round = store->getInt(pageKey(0));
        EXPECT_GE(round, next - 1);
        for (int j = 1; j < kPageKeys; ++j) ASSERT_EQ(store->getInt(pageKey(j)), round) << j;
        acknowledged = round + 1;
    }
}

// A count and the record written with it are found after a kill from the same round.
TEST(SqliteStore, KilledWriterLeavesNoCountWithoutItsRecord) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    std::int32_t acknowledged = 0;
    for (const int wanted : {40, 90, 150, 230}) {
        SCOPED_TRACE("after " + std::to_string(wanted) + " quizzes");
        const std::int32_t next = killWriterAfter(path, acknowledged, wanted, Writes::Quizzes);
        ASSERT_GT(next, acknowledged);
        EXPECT_EQ(integrityOf(path), "ok");
        engine::Log log;
        auto store = SqliteStore::open(path, log);
        const std::int32_t round = store->getInt("D");
        EXPECT_GE(round, next - 1);
        EXPECT_EQ(store->readRecords("missed"),
                  (engine::RecordRows{{rowOf(round), "1;2025-03-14;0"}}));
        acknowledged = round + 1;
    }
}

}  // namespace
