// The browser's progress store on its C++ side: what the page hands it at start, and what
// it sends the page's database for each write (the page writes each batch as one
// transaction, so a batch is what is kept whole).
#include "platform/web/WebStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/web/Imports.h"
#include "platform/web/StoreCodec.h"

namespace {

struct Sent {
    std::int32_t db;
    std::vector<std::uint8_t> bytes;
};
std::vector<Sent> sent;

std::vector<platform::web::StoreDecoder::Item> entries(const std::vector<std::uint8_t>& bytes) {
    platform::web::StoreDecoder d(bytes.data(), bytes.size());
    std::vector<platform::web::StoreDecoder::Item> out;
    platform::web::StoreDecoder::Item item;
    while (d.next(item)) out.push_back(item);
    EXPECT_TRUE(d.finished());
    return out;
}

using platform::web::Entry;
using platform::web::StoreEncoder;
using platform::web::WebStore;

class WebStoreTest : public ::testing::Test {
protected:
    void SetUp() override { sent.clear(); }
};

}  // namespace

extern "C" void sumstarsStoreWrite(std::int32_t db, const std::uint8_t* data, std::int32_t length) {
    sent.push_back({db, std::vector<std::uint8_t>(data, data + length)});
}

TEST_F(WebStoreTest, ValuesAndRecordsOfOneSaveGoToTheDatabaseAsOneBatch) {
    WebStore store(3);
    ASSERT_TRUE(store.writeWithRecords(
        {{"totalStars", std::int32_t{12}}, {"lastDay", std::string("2026-12-24")}},
        {{"missed", "7+5", std::string("11;2026-12-24;0")}, {"missed", "2+2", std::nullopt}}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].db, 3);
    const auto batch = entries(sent[0].bytes);
    ASSERT_EQ(batch.size(), 4u);
    EXPECT_EQ(batch[0].kind, Entry::Int);
    EXPECT_EQ(batch[0].key, "totalStars");
    EXPECT_EQ(std::get<std::int32_t>(batch[0].value), 12);
    EXPECT_EQ(batch[1].kind, Entry::String);
    EXPECT_EQ(std::get<std::string>(batch[1].value), "2026-12-24");
    EXPECT_EQ(batch[2].kind, Entry::Record);
    EXPECT_EQ(batch[2].key, "missed");
    EXPECT_EQ(batch[2].id, "7+5");
    EXPECT_EQ(std::get<std::string>(batch[2].value), "11;2026-12-24;0");
    EXPECT_EQ(batch[3].kind, Entry::Unrecord);
    EXPECT_EQ(batch[3].id, "2+2");
    // Read back at once, from memory.
    EXPECT_EQ(store.getInt("totalStars"), 12);
    EXPECT_EQ(store.readRecords("missed").at("7+5"), "11;2026-12-24;0");

    sent.clear();
    ASSERT_TRUE(store.writeAll({{"a", std::int32_t{1}}, {"b", 2.5f}}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(entries(sent[0].bytes).size(), 2u);
}

TEST_F(WebStoreTest, RowsTheDatabaseHeldReadBackExactly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::string withNul("a\0b", 3);
    StoreEncoder rows;
    rows.value("int", std::int32_t{-2147483647 - 1});
    rows.value("negativeZero", -0.0f);
    rows.value("tiny", std::numeric_limits<float>::denorm_min());
    rows.value("nan", nan);
    rows.value("text", withNul);
    rows.record({"missed", "3+4", std::string("6;2026-01-02;1")});
    WebStore store(0);
    ASSERT_TRUE(store.load(rows.bytes().data(), rows.bytes().size()));
    EXPECT_EQ(store.getInt("int"), -2147483647 - 1);
    EXPECT_TRUE(std::signbit(store.getFloat("negativeZero")));
    EXPECT_EQ(store.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(std::isnan(store.getFloat("nan")));
    EXPECT_EQ(store.getString("text"), withNul);
    EXPECT_EQ(store.readRecords("missed").at("3+4"), "6;2026-01-02;1");
    EXPECT_FALSE(store.hasKey("absent"));
    EXPECT_TRUE(sent.empty()) << "loading writes nothing back";
}

TEST_F(WebStoreTest, DamagedRowsAreReportedAndTheWholeOnesBeforeThemKept) {
    StoreEncoder rows;
    rows.value("stars", std::int32_t{40});
    rows.value("name", std::string("Sam"));
    const std::size_t whole = rows.bytes().size();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"cut inside the last entry", {rows.bytes().begin(), rows.bytes().end() - 2}});
    auto unknownKind = rows.bytes();
    unknownKind.push_back(9);
    cases.push_back({"an entry of an unknown kind", unknownKind});
    auto hugeLength = rows.bytes();
    hugeLength.insert(hugeLength.end(), {0, 0xff, 0xff, 0xff, 0x7f});
    cases.push_back({"a key longer than what is left", hugeLength});
    for (const Case& c : cases) {
        WebStore store(0);
        EXPECT_FALSE(store.load(c.bytes.data(), c.bytes.size())) << c.what;
        EXPECT_EQ(store.getInt("stars"), 40) << c.what;
        if (c.bytes.size() > whole) {
            EXPECT_EQ(store.getString("name"), "Sam") << c.what;
        }
    }
}

TEST_F(WebStoreTest, WithNowhereToSaveEveryWriteSaysSoAndIsStillReadBack) {
    WebStore store(0);
    store.setCanSave(false);
    EXPECT_FALSE(store.canSave());
    EXPECT_FALSE(store.setInt("stars", 5));
    EXPECT_FALSE(store.writeWithRecords({{"stars", std::int32_t{6}}}, {}));
    EXPECT_EQ(store.getInt("stars"), 6);
}
