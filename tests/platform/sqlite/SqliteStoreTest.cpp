/*
 * Exercises SqliteStore through its public calls and, where the rows on disk matter, through
 * separate SQL run by query() on the same file. Typical flow: open a store in a fresh folder,
 * write, check, let the store go, then open the path again so that the second round of checks has
 * to come from the file. A table of edge-case values feeds the round-trip test, with sameValue()
 * as the strict comparison. Folder and log are declared before the store in the tests, because
 * locals are destroyed in reverse order and the store must go first.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "StoreFiles.h"
#include "engine/Log.h"
#include "engine/ProgressStore.h"
#include "platform/sqlite/SqliteStore.h"

namespace {

using engine::StoredValue;
using platform::SqliteStore;
using store_test::query;
using store_test::TempDir;

// One row of the round-trip table; the name only labels a failure through SCOPED_TRACE and is
// never stored.
struct Case {
    const char* name;
    std::string key;
    StoredValue value;
};

// Floats compare by their bits, so that -0.0 is not taken for 0.0; any NaN matches any NaN.
bool sameValue(const StoredValue& a, const StoredValue& b) {
    // A different kind is a mismatch even when the numbers agree: an int 0 read back as 0.0f fails
    // here.
    if (a.index() != b.index()) return false;
    if (const auto* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        if (std::isnan(*fa) || std::isnan(fb)) return std::isnan(*fa) && std::isnan(fb);
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(fb);
    }
    return a == b;
}

// The leading quote would end a quoted SQL literal and the rest would drop the table, so this text
// survives as key or value only if it is handled as data.
const std::string kInjection = "'; DROP TABLE progress; --";

// Keys must stay distinct: the round-trip test expects as many rows as there are cases, so a
// repeated key would break the count and overwrite an earlier value before it is checked.
std::vector<Case> everyKind() {
    using Limits32 = std::numeric_limits<std::int32_t>;
    using LimitsF = std::numeric_limits<float>;
    // The embedded NUL case passes its length, 3, because building the string from the literal
    // alone would stop after "a". SQLite turns a NaN bound as a double into NULL, which makes that
    // case more than just another float.
    return {
        {"zero", "passedFirstTimeCounter", StoredValue{std::int32_t{0}}},
        {"one", "questionCounter", StoredValue{std::int32_t{1}}},
        {"negative", "offset", StoredValue{std::int32_t{-42}}},
        {"int min", "intMin", StoredValue{Limits32::min()}},
        {"int max", "intMax", StoredValue{Limits32::max()}},
        {"two and a half", "speed", StoredValue{2.5f}},
        {"ten thousand", "distance", StoredValue{10000.0f}},
        {"minus zero", "minusZero", StoredValue{-0.0f}},
        {"a tenth", "tenth", StoredValue{0.1f}},
        {"tiny", "tiny", StoredValue{LimitsF::denorm_min()}},
        {"smallest normal", "smallestNormal", StoredValue{LimitsF::min()}},
        {"large", "large", StoredValue{LimitsF::max()}},
        {"large negative", "largeNegative", StoredValue{-LimitsF::max()}},
        {"infinity", "infinity", StoredValue{LimitsF::infinity()}},
        {"minus infinity", "minusInfinity", StoredValue{-LimitsF::infinity()}},
        {"not a number", "notANumber", StoredValue{LimitsF::quiet_NaN()}},
        {"empty string", "emptyString", StoredValue{std::string()}},
        {"plain string", "playerName", StoredValue{std::string("Mia")}},
        {"unicode", "unicode", StoredValue{std::string("Stern ⭐ 星 🦄 ñ ü")}},
        {"quotes", "quotes", StoredValue{std::string("it's \"quoted\" `so`")}},
        {"injection as value", "injectionValue", StoredValue{kInjection}},
        {"injection as key", kInjection, StoredValue{kInjection}},
        {"key with quotes", "it's \"a key\"", StoredValue{std::int32_t{7}}},
        {"unicode key", "Sticker⭐🦄", StoredValue{std::int32_t{8}}},
        {"empty key", "", StoredValue{std::string("empty key")}},
        {"embedded nul", "nul", StoredValue{std::string("a\0b", 3)}},
        {"long string", "long", StoredValue{std::string(100000, 'x')}},
    };
}

void expectAll(SqliteStore& store, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = store.read(c.key);
        // ASSERT guards the dereference below. It returns from this helper only, so the remaining
        // cases are skipped while the calling test carries on.
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(sameValue(*read, c.value));
        EXPECT_TRUE(store.hasKey(c.key));
    }
}

TEST(SqliteStore, RoundTripsEveryKind) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    engine::Log log;
    const auto cases = everyKind();
    {
        // The inner scope destroys this store before the path is opened again. The check inside it
        // could be met from memory; the one after the reopen could not.
        auto store = SqliteStore::open(path, log);
        ASSERT_TRUE(store->isOnDisk());
        for (const auto& c : cases) store->write(c.key, c.value);
        expectAll(*store, cases);
    }
    auto store = SqliteStore::open(path, log);
    ASSERT_TRUE(store->isOnDisk());
    expectAll(*store, cases);
    // Counts through a connection of its own: an extra, merged or missing row shows up here even
    // if every read succeeded.
    EXPECT_EQ(query(path, "SELECT count(*) FROM progress"),
              std::vector<std::string>{std::to_string(cases.size())});
    EXPECT_TRUE(log.takeRecent().empty());
}

TEST(SqliteStore, TypedAccessorsRoundTrip) {
    TempDir dir;
    engine::Log log;
    auto store = SqliteStore::open(dir.file("progress.db"), log);
    store->setInt("totalStars", 12);
    store->setFloat("bestTime", 2.5f);
    store->setString("monster", "Blob");
    EXPECT_EQ(store->getInt("totalStars"), 12);
    // Exact comparison is fine, since 2.5 has an exact binary form.
    EXPECT_EQ(store->getFloat("bestTime"), 2.5f);
    EXPECT_EQ(store->getString("monster"), "Blob");
}

TEST(SqliteStore, KeysAreCaseSensitive) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    engine::Log log;
    {
        auto store = SqliteStore::open(path, log);
        store->setInt("TotalQuestions", 7);
        store->setInt("totalQuestions", 3);
        EXPECT_EQ(store->getInt("TotalQuestions"), 7);
        EXPECT_EQ(store->getInt("totalQuestions"), 3);
        // A third spelling that was never written must not match either of the two stored keys.
        EXPECT_FALSE(store->hasKey("TOTALQUESTIONS"));
    }
    auto store = SqliteStore::open(path, log);
    EXPECT_EQ(store->getInt("TotalQuestions"), 7);
    EXPECT_EQ(store->getInt("totalQuestions"), 3);
    EXPECT_FALSE(store->hasKey("totalquestions"));
    EXPECT_EQ(query(path, "SELECT count(*) FROM progress"), std::vector<std::string>{"2"});
}

TEST(SqliteStore, OverwritingWithAnotherKindReplacesTheValue) {
    // A value to write, then what each typed getter must give for it afterwards; a getter of
    // another kind gives its default instead of converting.
    struct Step {
        StoredValue value;
        std::int32_t asInt;
        float asFloat;
        std::string asString;
    };
    // After int 5, getFloat gives 0.0f and not 5.0f; after "five", getInt gives 0 and getString
    // gives "five". The empty string looks like a default to all three getters, so only the read()
    // comparison proves that its kind was kept.
    const std::vector<Step> steps = {
        {StoredValue{std::int32_t{5}}, 5, 0.0f, ""},
        {StoredValue{std::string("five")}, 0, 0.0f, "five"},
        {StoredValue{5.5f}, 0, 5.5f, ""},
        {StoredValue{std::int32_t{-6}}, -6, 0.0f, ""},
        {StoredValue{std::string()}, 0, 0.0f, ""},
        {StoredValue{std::int32_t{9}}, 9, 0.0f, ""},
    };
    TempDir dir;
    const std::string path = dir.file("progress.db");
    engine::Log log;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const Step& step = steps[i];
        {
            // The file is shared by all steps, so from the second step on this write replaces a
            // row of another kind left by the step before.
            auto store = SqliteStore::open(path, log);
            store->write("coins", step.value);
            EXPECT_TRUE(sameValue(*store->read("coins"), step.value));
        }
        auto store = SqliteStore::open(path, log);
        EXPECT_TRUE(sameValue(*store->read("coins"), step.value));
        EXPECT_EQ(store->getInt("coins"), step.asInt);
        EXPECT_EQ(store->getFloat("coins"), step.asFloat);
        EXPECT_EQ(store->getString("coins"), step.asString);
    }
    // Six writes to one key leave a single row.
    EXPECT_EQ(query(path, "SELECT count(*) FROM progress"), std::vector<std::string>{"1"});
}

TEST(SqliteStore, AbsentKeysReadAsDefaults) {
    TempDir dir;
    engine::Log log;
    auto store = SqliteStore::open(dir.file("progress.db"), log);
    store->setInt("present", 1);
    // c_str() gives every element the type const char*; a std::string among the literals would
    // stop the list's type from being deduced. "Present" differs from the stored key only by case,
    // and "" is a valid key that simply was not written here.
    for (const std::string key : {"absent", "Present", "", kInjection.c_str()}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store->hasKey(key));
        EXPECT_FALSE(store->read(key).has_value());
        EXPECT_EQ(store->getInt(key), 0);
        EXPECT_EQ(store->getFloat(key), 0.0f);
        EXPECT_EQ(store->getString(key), "");
    }
    // Looking up a missing key is ordinary and leaves nothing in the log.
    EXPECT_TRUE(log.takeRecent().empty());
}

TEST(SqliteStore, ValuesSurviveCloseAndReopen) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    engine::Log log;
    auto store = SqliteStore::open(path, log);
    store->setInt("stars", 40);
    store->setFloat("fuel", 0.75f);
    store->setString("wardrobe", "hat,scarf");
    store->close();
    EXPECT_FALSE(store->isOnDisk());
    // Closing the last connection checkpoints the WAL into the database and removes it.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));

    store = SqliteStore::open(path, log);
    EXPECT_EQ(store->getInt("stars"), 40);
    EXPECT_EQ(store->getFloat("fuel"), 0.75f);
    EXPECT_EQ(store->getString("wardrobe"), "hat,scarf");
    store->setInt("stars", 41);
    // Here the destructor does the closing, without a call to close(). Resetting first also
    // matters for order: a plain assignment would open the new store while the old one was still
    // alive.
    store.reset();

    store = SqliteStore::open(path, log);
    EXPECT_EQ(store->getInt("stars"), 41);
    EXPECT_TRUE(log.takeRecent().empty());
}

TEST(SqliteStore, CloseTwiceIsHarmlessAndLaterWritesStayInMemory) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    engine::Log log;
    auto store = SqliteStore::open(path, log);
    store->setInt("stars", 1);
    store->close();
    // The second close must add no log line, as exactly one is expected below.
    store->close();
    store->setInt("stars", 2);
    store->setInt("late", 3);
    EXPECT_EQ(store->getInt("stars"), 2);
    EXPECT_EQ(store->getInt("late"), 3);
    const auto lines = log.takeRecent();
    // Two writes after closing produce one line between them, not one each. ASSERT also protects
    // the lines[0] access.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("keeping writes in memory"), std::string::npos) << lines[0];
    store.reset();

    store = SqliteStore::open(path, log);
    // The reopened file still holds 1: the 2 and the "late" key lived only in the closed store's
    // memory and went with it.
    EXPECT_EQ(store->getInt("stars"), 1);
    EXPECT_FALSE(store->hasKey("late"));
}

TEST(SqliteStore, KeepsOneRowPerKeyWithItsKind) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    engine::Log log;
    auto store = SqliteStore::open(path, log);
    store->setInt("stars", 3);
    store->setFloat("speed", 2.5f);
    store->setString("name", "Ada");
    store->setInt("stars", 4);

    // WAL mode and user_version are recorded in the database file, which is why a separate
    // connection can see them.
    EXPECT_EQ(query(path, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    EXPECT_EQ(query(path, "PRAGMA user_version"), std::vector<std::string>{"1"});
    // Pins the stored layout: kind 0 is an int, 1 a float, 2 a string, each with the matching
    // SQLite type. "stars" was written as 3 and then 4, and appears once with 4. Changing these
    // numbers would make existing files read differently.
    EXPECT_EQ(
        query(path,
              "SELECT key || ' ' || kind || ' ' || typeof(value) || ' ' || value "
              "FROM progress ORDER BY key"),
        (std::vector<std::string>{"name 2 text Ada", "speed 1 real 2.5", "stars 0 integer 4"}));
}

TEST(SqliteStore, MemoryPathStaysInMemory) {
    engine::Log log;
    auto store = SqliteStore::open(":memory:", log);
    EXPECT_FALSE(store->isOnDisk());
    store->setInt("stars", 5);
    store->setString("name", "Ada");
    EXPECT_EQ(store->getInt("stars"), 5);
    EXPECT_EQ(store->getString("name"), "Ada");
    // The special name must not be taken for a relative path, which would leave a file in the
    // working directory.
    EXPECT_FALSE(std::filesystem::exists(":memory:"));
    EXPECT_TRUE(log.takeRecent().empty());

    // The first store is still open, so this shows that two in-memory stores share nothing.
    auto other = SqliteStore::open(":memory:", log);
    EXPECT_FALSE(other->hasKey("stars"));
}

TEST(SqliteStore, CreatesMissingFolders) {
    TempDir dir;
    // TempDir creates only its own folder, so a, b and c are all missing when the store is opened.
    const std::string path = dir.file("a/b/c/progress.db");
    engine::Log log;
    {
        auto store = SqliteStore::open(path, log);
        EXPECT_TRUE(store->isOnDisk());
        store->setInt("stars", 6);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    auto store = SqliteStore::open(path, log);
    EXPECT_EQ(store->getInt("stars"), 6);
    EXPECT_TRUE(log.takeRecent().empty());
}

}  // namespace
