#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DriverProcess.h"

using testing_support::runDriver;

namespace {

// The first sum of a quiz of the largest numbers and its four offered answers, as a
// launch of the game shows them.
std::vector<std::string> firstSum(const std::vector<std::string>& args) {
    const auto out = runDriver(
        "store set Difficulty int 4\nload ad_AddSub\nframes 3\n"
        "get GameManager.question1\nget GameManager.question2\n"
        "text GameManager.Option1\ntext GameManager.Option2\n"
        "text GameManager.Option3\ntext GameManager.Option4\nquit\n",
        args);
    EXPECT_EQ(out.status, 0);
    return out.lines;
}

}  // namespace

// Every launch asks other sums; a fixed seed asks the same ones again.
TEST(FreshSums, EveryLaunchAsksOtherSumsUnlessTheSeedIsFixed) {
    const auto seven = firstSum({"--seed", "7"});
    ASSERT_EQ(seven.size(), 10u);
    EXPECT_EQ(firstSum({"--seed", "7"}), seven);

    // Two draws of two numbers up to 100 and the four answers agree by chance far less
    // than once in ten thousand.
    const auto first = firstSum({});
    const auto second = firstSum({});
    ASSERT_EQ(first.size(), 10u);
    EXPECT_NE(first, second);
}
