#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreFiles.h"
#include "engine/Log.h"
#include "engine/ProgressStore.h"
#include "platform/sqlite/SqliteStore.h"

namespace {

using engine::RecordChange;
using engine::RecordRows;
using engine::StoredValue;
using platform::SqliteStore;
using store_test::query;
using store_test::TempDir;

const std::string kInjection = "'; DROP TABLE progress; --";

bool mentions(const std::vector<std::string>& lines, const std::string& words) {
    for (const auto& line : lines)
        if (line.find(words) != std::string::npos) return true;
    return false;
}

TEST(SqliteStoreRecords, RowsAndKeysComeBackTogetherAfterReopening) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    engine::Log log;
    {
        auto store = SqliteStore::open(path, log);
        EXPECT_TRUE(
            store->writeWithRecords({{"N20241101", StoredValue{3}}, {"D20241101", StoredValue{5}}},
                                    {{"missed", "7+5", "11;2024-11-01;0"},
                                     {"missed", "9-4", "6;2024-11-01;0"},
                                     {"missed", kInjection, "a row, not SQL"},
                                     {"other", "7+5", "another table's row"}}));
        EXPECT_TRUE(store->writeWithRecords({}, {{"missed", "9-4", std::nullopt}}));
        EXPECT_EQ(store->readRecords("missed").size(), 2u);
    }
    auto store = SqliteStore::open(path, log);
    EXPECT_EQ(store->getInt("N20241101"), 3);
    EXPECT_EQ(store->getInt("D20241101"), 5);
    EXPECT_EQ(store->readRecords("missed"),
              (RecordRows{{"7+5", "11;2024-11-01;0"}, {kInjection, "a row, not SQL"}}));
    EXPECT_EQ(store->readRecords("other"), (RecordRows{{"7+5", "another table's row"}}));
    EXPECT_TRUE(store->readRecords("never written").empty());
    EXPECT_EQ(query(path, "SELECT count(*) FROM progress"), std::vector<std::string>{"2"});
}

TEST(SqliteStoreRecords, AFileFromBeforeRecordsOpensWithEveryKeyAndTakesRecords) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    store_test::writeBytes(path, "");
    query(path,
          "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    query(path, "INSERT INTO progress VALUES('totalStars', 0, 41), ('name', 2, 'Mia')");
    query(path, "PRAGMA user_version=1");
    engine::Log log;
    {
        auto store = SqliteStore::open(path, log);
        EXPECT_EQ(store->getInt("totalStars"), 41);
        EXPECT_EQ(store->getString("name"), "Mia");
        EXPECT_TRUE(store->readRecords("missed").empty());
        EXPECT_TRUE(store->writeWithRecords({{"totalStars", StoredValue{42}}},
                                            {{"missed", "3+4", "8;2024-11-02;0"}}));
    }
    EXPECT_TRUE(log.takeRecent().empty());
    auto store = SqliteStore::open(path, log);
    EXPECT_EQ(store->getInt("totalStars"), 42);
    EXPECT_EQ(store->readRecords("missed"), (RecordRows{{"3+4", "8;2024-11-02;0"}}));
}

// A records table the game cannot write is set aside inside the file: the keys' progress,
// in the same file, is never lost with it.
TEST(SqliteStoreRecords, AnUnusableRecordsTableIsSetAsideAndTheKeysStay) {
    const std::vector<std::string> kUnusable = {
        "CREATE TABLE records(name TEXT, id TEXT)",
        "CREATE TABLE records(name TEXT NOT NULL, id TEXT NOT NULL, text TEXT NOT NULL "
        "CHECK(length(text) < 2), PRIMARY KEY(name, id))",
        "CREATE TABLE records(name INTEGER NOT NULL, id TEXT NOT NULL, text TEXT NOT NULL, "
        "PRIMARY KEY(name, id))",
    };
    for (const std::string& definition : kUnusable) {
        SCOPED_TRACE(definition);
        TempDir dir;
        const std::string path = dir.file("progress.db");
        engine::Log log;
        SqliteStore::open(path, log)->setInt("totalStars", 17);
        query(path, "DROP TABLE records");
        query(path, definition);
        log.takeRecent();
        {
            auto store = SqliteStore::open(path, log);
            EXPECT_EQ(store->getInt("totalStars"), 17);
            EXPECT_TRUE(mentions(log.takeRecent(), "set them aside"));
            EXPECT_TRUE(store->writeWithRecords({{"totalStars", StoredValue{18}}},
                                                {{"missed", "2+2", "5;2024-11-03;0"}}));
        }
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"progress.db"});
        auto store = SqliteStore::open(path, log);
        EXPECT_EQ(store->getInt("totalStars"), 18);
        EXPECT_EQ(store->readRecords("missed"), (RecordRows{{"2+2", "5;2024-11-03;0"}}));
        EXPECT_EQ(query(path,
                        "SELECT count(*) FROM sqlite_schema WHERE name LIKE "
                        "'records_unusable_%'"),
                  std::vector<std::string>{"1"});
    }
}

// While another program holds the file, keys and records are kept together and saved
// together once it lets go.
TEST(SqliteStoreRecords, RecordsKeptWhileTheFileIsHeldAreSavedWithTheirKeys) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    engine::Log log;
    {
        auto store = SqliteStore::open(path, log);
        store->setInt("totalStars", 1);
        store_test::Holder holder(path);
        EXPECT_FALSE(store->writeWithRecords({{"totalStars", StoredValue{2}}},
                                             {{"missed", "6+1", "8;2024-11-04;0"}}));
        EXPECT_EQ(store->readRecords("missed"), (RecordRows{{"6+1", "8;2024-11-04;0"}}));
        EXPECT_FALSE(store->writeWithRecords(
            {}, {{"missed", "6+1", std::nullopt}, {"missed", "5+5", "9;2024-11-04;0"}}));
        holder.letGo();
        EXPECT_TRUE(store->flush(5.0));
        EXPECT_TRUE(store->canSave());
    }
    auto store = SqliteStore::open(path, log);
    EXPECT_EQ(store->getInt("totalStars"), 2);
    EXPECT_EQ(store->readRecords("missed"), (RecordRows{{"5+5", "9;2024-11-04;0"}}));
}

TEST(SqliteStoreRecords, AStoreInMemoryKeepsRecordsForTheRun) {
    engine::Log log;
    auto store = SqliteStore::open(":memory:", log);
    EXPECT_TRUE(store->writeWithRecords({}, {{"missed", "1+1", "3;2024-11-05;0"}}));
    EXPECT_EQ(store->readRecords("missed"), (RecordRows{{"1+1", "3;2024-11-05;0"}}));
    engine::MemoryStore memory;
    EXPECT_TRUE(memory.writeWithRecords({{"a", StoredValue{1}}}, {{"missed", "1+1", "3"}}));
    EXPECT_TRUE(memory.writeWithRecords({}, {{"missed", "1+1", std::nullopt}}));
    EXPECT_TRUE(memory.readRecords("missed").empty());
    EXPECT_EQ(memory.getInt("a"), 1);
}

}  // namespace
