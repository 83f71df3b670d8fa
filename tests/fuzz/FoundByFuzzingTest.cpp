// The faults the fuzz targets found, each played again in the real game as a
// plain test, so that the ordinary build shows them and keeps them mended.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "support/GameWorld.h"

using testing_support::GameWorld;

// A star total that a damaged store holds as a negative number reads as no
// stars, and the results screen showed it as it was ("-1780743976") until its
// count-up first added to it, 0.12 s later.
TEST(FoundByFuzzing, TheResultsScreenShowsNoNegativeStarTotalEvenForAMoment) {
    GameWorld game({.stored = {{"StarAward", -1780743976}}});
    game.run("load ae_Results");
    game.run("frames 1");
    EXPECT_EQ(game.value("text name:StarTotal"), "0");
}

namespace {

struct DamagedTotals {
    const char* what;
    const char* questionsKey;
    const char* correctKey;
    float questions;
    float correct;
    const char* row;
};

void PrintTo(const DamagedTotals& d, std::ostream* os) { *os << d.what; }

class DamagedReportCard : public testing::TestWithParam<DamagedTotals> {};

}  // namespace

// The report card's float totals, grown past any number of questions a child
// can answer by a damaged store, were shown as they were:
// "0 / 12355692544 = 0%", "3e+38 / 3e+38 = 100%". Such a row shows no score.
TEST_P(DamagedReportCard, ShowsNoScoreForTotalsNoChildCanReach) {
    const DamagedTotals& d = GetParam();
    GameWorld game({.stored = {{d.questionsKey, d.questions}, {d.correctKey, d.correct}}});
    game.run("load Results");
    game.run("frames 2");
    EXPECT_EQ(game.value(std::string("text ResultsMananger.") + d.row), "No Score");
}

INSTANTIATE_TEST_SUITE_P(
    Fuzz, DamagedReportCard,
    testing::Values(DamagedTotals{"AllTablesTwelveBillion", "totalQuestions", "totalCorrect",
                                  12355692544.0f, 0.0f, "FinalAnswer"},
                    DamagedTotals{"AllTablesLargestFloat", "totalQuestions", "totalCorrect",
                                  std::numeric_limits<float>::max(),
                                  std::numeric_limits<float>::max(), "FinalAnswer"},
                    DamagedTotals{"TableOnePastTheIntegers", "one", "oneCorr", 4294967296.0f,
                                  2147483648.0f, "Answer_One"}),
    [](const testing::TestParamInfo<DamagedTotals>& info) { return std::string(info.param.what); });
