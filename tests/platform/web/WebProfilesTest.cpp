// The children who play in the browser: what the list and each child's progress become from
// the rows the page hands over, and what adding, naming, choosing and forgetting a child
// send to the page's databases.
#include "platform/web/WebProfiles.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/web/StoreCodec.h"

namespace {

using platform::web::StoreEncoder;
using platform::web::WebProfiles;

// The rows the page would hand over for one database.
void hand(WebProfiles& children, int db, const StoreEncoder& rows) {
    children.found(db);
    ASSERT_TRUE(children.database(db)->load(rows.bytes().data(), rows.bytes().size()));
}

StoreEncoder progressWithStars(int stars) {
    StoreEncoder rows;
    rows.value("StarAward", std::int32_t{stars});
    return rows;
}

}  // namespace

TEST(WebProfilesTest, AChildsProgressFoundWithoutItsLineInTheListIsPlayedAndListed) {
    WebProfiles children;
    StoreEncoder list;
    list.value("child1.monster", std::int32_t{2});
    list.value("child1.colour", std::int32_t{3});
    list.value("child1.name", std::string("Ann"));
    list.value("chosen", std::int32_t{3});
    hand(children, WebProfiles::kListDb, list);
    hand(children, WebProfiles::progressDb(1), progressWithStars(41));
    hand(children, WebProfiles::progressDb(3), progressWithStars(9));
    children.start(true);

    const auto all = children.children();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].slot, 1);
    EXPECT_EQ(all[0].monster, 2);
    EXPECT_EQ(all[0].name, "Ann");
    EXPECT_EQ(all[1].slot, 3);
    EXPECT_EQ(children.current(), 3) << "the child chosen last time";
    EXPECT_EQ(children.chosenStore()->getInt("StarAward"), 9);
    EXPECT_EQ(children.storeOf(1)->getInt("StarAward"), 41);
    EXPECT_EQ(children.storeOf(2), nullptr);
    EXPECT_TRUE(children.database(WebProfiles::kListDb)->hasKey("child3.monster"))
        << "the found child is written into the list";
}

TEST(WebProfilesTest, WhereThePageKeepsOneDatabaseOneChildPlaysAndNoneIsAdded) {
    WebProfiles children;
    hand(children, WebProfiles::progressDb(1), progressWithStars(5));
    hand(children, WebProfiles::progressDb(2), progressWithStars(6));
    children.start(false);
    EXPECT_EQ(children.children().size(), 1u);
    EXPECT_FALSE(children.add().has_value());
    EXPECT_EQ(children.chosenStore()->getInt("StarAward"), 5);
}

TEST(WebProfilesTest, AddedChildrenHaveTheirOwnProgressMonsterAndRatePromptState) {
    WebProfiles children;
    children.start(true);
    children.chosenStore()->setInt("StarAward", 30);
    children.ratePromptStore().setInt("asked", 1);
    std::vector<int> added;
    while (auto slot = children.add()) added.push_back(*slot);
    EXPECT_EQ(added, (std::vector<int>{2, 3, 4, 5, 6}));
    std::vector<bool> monsterTaken(WebProfiles::kMonsters);
    for (const auto& c : children.children()) {
        EXPECT_FALSE(monsterTaken[static_cast<std::size_t>(c.monster)]) << "slot " << c.slot;
        monsterTaken[static_cast<std::size_t>(c.monster)] = true;
    }
    ASSERT_TRUE(children.choose(4));
    EXPECT_EQ(children.chosenStore()->getInt("StarAward"), 0);
    EXPECT_EQ(children.ratePromptStore().getInt("asked"), 0);
    EXPECT_EQ(children.database(WebProfiles::kListDb)->getInt("chosen"), 4);
    ASSERT_TRUE(children.choose(1));
    EXPECT_EQ(children.chosenStore()->getInt("StarAward"), 30);
    EXPECT_EQ(children.ratePromptStore().getInt("asked"), 1);
    EXPECT_FALSE(children.choose(7));
}

TEST(WebProfilesTest, AForgottenChildStartsAfreshAndKeepsTheirMonsterAndName) {
    WebProfiles children;
    children.start(true);
    const int slot = *children.add();
    ASSERT_TRUE(children.setName(slot, "Maximilian"));
    ASSERT_TRUE(children.choose(slot));
    engine::ProgressStore* store = children.chosenStore();
    store->setInt("StarAward", 12);
    store->writeWithRecords({}, {{"missed", "7+5", std::string("11;2026-12-24;0")}});
    children.ratePromptStore().setInt("asked", 1);

    ASSERT_TRUE(children.forget(slot, {{"gentleMode", engine::StoredValue{1}}}));
    EXPECT_EQ(children.chosenStore(), store) << "the same store, emptied, for whoever holds it";
    EXPECT_FALSE(store->hasKey("StarAward"));
    EXPECT_EQ(store->getInt("gentleMode"), 1) << "what is kept stays";
    EXPECT_TRUE(store->readRecords("missed").empty());
    EXPECT_EQ(children.ratePromptStore().getInt("asked"), 0);
    EXPECT_EQ(children.children().back().name, "Maximili") << "names are cut to eight letters";
    EXPECT_FALSE(children.forget(6, {}));
}
