#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DriverProcess.h"

using testing_support::runDriver;

namespace {

// The first sum of a quiz and its four offered answers, as a launch of the game shows them.
std::vector<std::string> firstSum(const std::vector<std::string>& args) {
    const auto out = runDriver(
        "load ad_AddSub\nframes 3\n"
        "get GameManager.question1\nget GameManager.question2\n"
        "get GameManager.Option1\nget GameManager.Option2\n"
        "get GameManager.Option3\nget GameManager.Option4\nquit\n",
        args);
    EXPECT_EQ(out.status, 0);
    return out.lines;
}

}  // namespace

// Every launch asks other sums; a fixed seed asks the same ones again.
TEST(FreshSums, EveryLaunchAsksOtherSumsUnlessTheSeedIsFixed) {
    const auto seven = firstSum({"--seed", "7"});
    ASSERT_EQ(seven.size(), 9u);
    EXPECT_EQ(firstSum({"--seed", "7"}), seven);

    // Two draws of a sum and its options agree by chance far less than once in ten thousand.
    const auto first = firstSum({});
    const auto second = firstSum({});
    ASSERT_EQ(first.size(), 9u);
    EXPECT_NE(first, second);
}
