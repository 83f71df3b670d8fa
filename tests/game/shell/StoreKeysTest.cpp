#include <gtest/gtest.h>

#include <set>

#include "game/common/StoreKeys.h"

TEST(StoreKeys, DayKeysJoinPlainNumbers) {
    struct Case {
        engine::DateTime date;
        const char* stamp;
    };
    for (Case c : {Case{{2024, 3, 5}, "202435"}, Case{{2024, 12, 25}, "20241225"},
                   Case{{2024, 1, 11}, "2024111"}, Case{{2024, 11, 1}, "2024111"},
                   Case{{999, 1, 1}, "99911"}}) {
        EXPECT_EQ(keys::dayStamp(c.date), c.stamp);
        EXPECT_EQ(keys::numeratorKey(c.date), std::string("N") + c.stamp);
        EXPECT_EQ(keys::denominatorKey(c.date), std::string("D") + c.stamp);
    }
}

TEST(StoreKeys, StickerRecordsShareKeysWhenDigitsJoinAlike) {
    EXPECT_EQ(keys::stickerName(1, 12), "StickersName112");
    EXPECT_EQ(keys::stickerName(11, 2), "StickersName112");
    EXPECT_EQ(keys::stickerName(1, 11), keys::stickerName(11, 1));
    EXPECT_EQ(keys::stickerPositionX(0, 3), "StickersPositionX03");
    EXPECT_EQ(keys::stickerPositionY(4, 14), "StickersPositionY414");
    EXPECT_EQ(keys::stickerCount(7), "numberOfStickers7");
    EXPECT_EQ(keys::stackingRecord(3, 0), "3/0");
    EXPECT_EQ(keys::stackingRecord(3, 1), "3/1");
    EXPECT_EQ(keys::stackingValue("N(Clone)", -12.5f, 87.25f), "N(Clone)/-12.5/87.25");
}

TEST(StoreKeys, MonsterAndOfferKeys) {
    EXPECT_EQ(keys::monsterPart(0, 0), "batHead");
    EXPECT_EQ(keys::monsterPart(4, 1), "monsterIncBody");
    EXPECT_EQ(keys::monsterPart(5, 2), "octoFeet");
    EXPECT_EQ(keys::monsterPart(6, 0), "");
    EXPECT_EQ(keys::adOffer(0, 0), "batHeadheadFirst");
    EXPECT_EQ(keys::adOffer(5, 5), "octoHeadfeetSecond");
    std::set<std::string> all;
    for (int m = 0; m < 6; ++m)
        for (int o = 0; o < 6; ++o) all.insert(keys::adOffer(m, o));
    EXPECT_EQ(all.size(), 36u);
}

// Saved progress holds both pairs of totals under these names: the statistics' whole
// numbers and the report card's floats, told apart by the first letter's case.
TEST(StoreKeys, ReportCardKeysAndTheTotals) {
    EXPECT_EQ(keys::reportTableQuestions(1), "one");
    EXPECT_EQ(keys::reportTableQuestions(12), "twelve");
    EXPECT_EQ(keys::reportTableCorrect(7), "sevenCorr");
    EXPECT_EQ(keys::reportTableCorrect(0), "");
    EXPECT_EQ(keys::TotalQuestions, "TotalQuestions");
    EXPECT_EQ(keys::TotalCorrect, "TotalCorrect");
    EXPECT_EQ(keys::ReportTotalQuestions, "totalQuestions");
    EXPECT_EQ(keys::ReportTotalCorrect, "totalCorrect");
}
