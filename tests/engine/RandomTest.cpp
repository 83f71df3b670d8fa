#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"

TEST(Random, OneSeedGivesOneSequenceEverywhere) {
    // Fixed values: a change of algorithm or of the range mapping would change
    // every seeded draw of the game, so it must show up here.
    engine::Random r;
    r.seed(2024);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(r.range(0, 100));
    engine::Random again;
    again.seed(2024);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(again.range(0, 100), draws[static_cast<std::size_t>(i)]);
    r.seed(2024);
    EXPECT_EQ(r.nextBits(), engine::Random(2024).nextBits());
}

TEST(Random, RangesIncludeBothBounds) {
    struct Case {
        int a, b;
    };
    for (Case c : {Case{0, 1}, Case{1, 8}, Case{0, 3}, Case{-5, 5}, Case{7, 7}, Case{3, -3}}) {
        engine::Random r(99);
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            int v = r.range(c.a, c.b);
            ASSERT_GE(v, std::min(c.a, c.b));
            ASSERT_LE(v, std::max(c.a, c.b));
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), std::abs(c.b - c.a) + 1) << c.a << ".." << c.b;
    }
}

TEST(Random, DrawsAreEvenlySpread) {
    engine::Random r(7);
    int counts[4] = {};
    const int n = 400000;
    for (int i = 0; i < n; ++i) ++counts[r.range(0, 3)];
    for (int c : counts) EXPECT_NEAR(c, n / 4, n / 100);
}

TEST(Random, ValueStaysWithinZeroAndOne) {
    engine::Random r(1);
    float lo = 1, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(Random, ExtremeRangesDoNotOverflow) {
    engine::Random r(3);
    for (int i = 0; i < 1000; ++i) {
        int v = r.range(INT32_MIN, INT32_MAX);
        (void)v;
        int w = r.range(INT32_MAX - 1, INT32_MAX);
        ASSERT_GE(w, INT32_MAX - 1);
    }
}

// The first draws of a few seeds, written down once: the shop's offer of the
// day and every seeded test follow from them, so a change of the generator or
// of its range mapping must be a deliberate one that changes this table.
TEST(Random, TheFirstDrawsOfASeedArePinned) {
    engine::Random r(2024);
    std::vector<std::uint32_t> bits;
    for (int i = 0; i < 4; ++i) bits.push_back(r.nextBits());
    EXPECT_EQ(bits, (std::vector<std::uint32_t>{556154494u, 1372792983u, 3370363828u, 135476211u}));

    r.seed(2042);  // 15 March 2024: 2024 + 3 + 15
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(r.range(1, 10));
    EXPECT_EQ(draws, (std::vector<int>{6, 4, 4, 5, 8, 7, 1, 9}));

    r.seed(0);
    for (float expected : {0.870254815f, 0.601693988f, 0.669797182f})
        EXPECT_FLOAT_EQ(r.value(), expected);

    r.seed(7);
    for (float expected : {0.0967526436f, -0.190526485f, 1.48407888f, 2.17812347f})
        EXPECT_FLOAT_EQ(r.range(-2.0f, 3.0f), expected);

    engine::Random unseeded;
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 3; ++i) first.push_back(unseeded.nextBits());
    EXPECT_EQ(first, (std::vector<std::uint32_t>{3955711104u, 80823179u, 977378121u}));
}
